# The text-layout table's tests, one per screen and row of the layout test
# program, named e2e.TextLayout_<screen>_<row>. Read by ctest (a test include
# file of tests/e2e/CMakeLists.txt sets the variables below and includes
# this): the rows are those the program lists, its languages by its
# demonstrations, so that a new demonstration's rows come in with it. The
# program is asked each time ctest reads its tests (it lists them in
# milliseconds, without a display), so that they follow it as soon as it is
# rebuilt; before it is built, one failing test says so.
#
#   layout_program        the built TextLayoutEndToEndTest
#   layout_command        what runs before it: the deadline wrapper and on_xvfb.sh
#   layout_suite_screens  screens of which the test command runs some rows
#   layout_table_screens  screens of which it runs none
#   layout_timeout        each test's TIMEOUT, seconds
#
# Labels: all carry "layout"; those the test command leaves out carry
# "layout-table" as well. The test command runs one row per suite screen and
# more where there are more demonstrations than such screens: the
# demonstrations (the rows' names without the language, in the program's
# order; the speed demonstration with too few discs is one) are dealt out to the suite screens in turn, and the languages in
# turn with them, each round of the screens one language on, so that each
# demonstration runs once, in one language, on one screen, and a screen that
# runs two runs them in two languages.

cmake_policy(VERSION 3.25)

if(NOT EXISTS "${layout_program}")
  add_test(e2e.TextLayout_NOT_BUILT TextLayoutEndToEndTest_NOT_BUILT)
  set_tests_properties(e2e.TextLayout_NOT_BUILT PROPERTIES LABELS layout)
  return()
endif()

execute_process(COMMAND "${layout_program}" --gtest_list_tests "--gtest_filter=Rows/TextLayout.*"
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors
                RESULT_VARIABLE listed TIMEOUT 60)
# A row's line: "  <test>/<language>_<demonstration>  # GetParam() = ...".
string(REGEX MATCHALL "\n  [^ \n/]+/[A-Za-z0-9]+_[A-Za-z0-9_]+" lines "${listing}")
set(rows)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n  [^/]+/" "" row "${line}")
  list(APPEND rows ${row})
endforeach()
list(REMOVE_DUPLICATES rows)
# A program that lists no rows makes one failing test, as one not built does,
# and leaves the others to run.
if(NOT listed EQUAL 0 OR NOT rows)
  message(WARNING "${layout_program} listed no text-layout rows (exit ${listed}):\n"
                  "${listing}${listing_errors}")
  add_test(e2e.TextLayout_NOT_LISTED TextLayoutEndToEndTest_NOT_LISTED)
  set_tests_properties(e2e.TextLayout_NOT_LISTED PROPERTIES LABELS layout)
  return()
endif()

set(languages)
set(demonstrations)
foreach(row IN LISTS rows)
  string(REGEX MATCH "^([A-Za-z0-9]+)_(.+)$" matched "${row}")
  list(APPEND languages ${CMAKE_MATCH_1})
  list(APPEND demonstrations ${CMAKE_MATCH_2})
endforeach()
list(REMOVE_DUPLICATES languages)
list(REMOVE_DUPLICATES demonstrations)

# The test command's rows, as <screen>_<row>.
set(suite)
list(LENGTH layout_suite_screens screen_count)
list(LENGTH demonstrations demonstration_count)
list(LENGTH languages language_count)
set(turns ${demonstration_count})
if(screen_count GREATER turns)
  set(turns ${screen_count})
endif()
math(EXPR last_turn "${turns} - 1")
foreach(turn RANGE ${last_turn})
  math(EXPR s "${turn} % ${screen_count}")
  math(EXPR d "${turn} % ${demonstration_count}")
  math(EXPR l "(${turn} + ${turn} / ${screen_count}) % ${language_count}")
  list(GET layout_suite_screens ${s} screen)
  list(GET demonstrations ${d} demonstration)
  list(GET languages ${l} language)
  # A demonstration without a row in that language runs in its first.
  if(NOT "${language}_${demonstration}" IN_LIST rows)
    foreach(other IN LISTS languages)
      if("${other}_${demonstration}" IN_LIST rows)
        set(language ${other})
        break()
      endif()
    endforeach()
  endif()
  list(APPEND suite ${screen}_${language}_${demonstration})
endforeach()

foreach(screen IN LISTS layout_suite_screens layout_table_screens)
  foreach(row IN LISTS rows)
    set(name e2e.TextLayout_${screen}_${row})
    add_test(${name} ${layout_command} --screen ${screen} "${layout_program}"
             "--gtest_filter=Rows/TextLayout.*/${row}")
    set(labels layout)
    if(NOT "${screen}_${row}" IN_LIST suite)
      list(APPEND labels layout-table)
    endif()
    set_tests_properties(${name} PROPERTIES
      FIXTURES_REQUIRED runtime TIMEOUT ${layout_timeout} LABELS "${labels}")
  endforeach()
endforeach()
