# Debian's hardening flags (dpkg-buildflags with hardening=+all), for the
# Debian package's build: the preset "release" turns MOLBOX_DEBIAN_HARDENING
# on, so that a release tree configured by hand is the one scripts/package.sh
# packs.
option(MOLBOX_DEBIAN_HARDENING "Compile and link with Debian's hardening flags" OFF)
if(MOLBOX_DEBIAN_HARDENING)
  find_program(MOLBOX_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  # molbox_debian_flags(VARIABLE NAME...): the flags dpkg-buildflags gives
  # for each NAME, joined by blanks.
  function(molbox_debian_flags variable)
    set(joined "")
    foreach(name IN LISTS ARGN)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${MOLBOX_DPKG_BUILDFLAGS} --get ${name}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      string(APPEND joined " ${flags}")
    endforeach()
    set(${variable} "${joined}" PARENT_SCOPE)
  endfunction()
  molbox_debian_flags(molbox_hardening_compile CPPFLAGS CXXFLAGS)
  molbox_debian_flags(molbox_hardening_link LDFLAGS)
  string(APPEND CMAKE_CXX_FLAGS "${molbox_hardening_compile}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS "${molbox_hardening_link}")
endif()
