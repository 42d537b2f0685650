// Linked into every program of an AddressSanitizer build: keeps Mesa's
// software rasteriser loaded until the program ends.
//
// The OpenGL loader unloads the driver when the last context goes, before the
// leak check runs at exit, and the memory the driver still held then shows as
// leaks from an unknown module. Loaded here for good (RTLD_NODELETE), the
// loader's own load of the same file only counts up, the driver's data stays
// mapped, that memory is seen to be reachable, and a real leak in it or in our
// code is still reported.
//
// Only our programs load it: set as LD_PRELOAD for a whole test run, every
// shell, xdotool and gnuplot a test starts loaded it too, with the LLVM it
// links (about 90 ms of processor time per process).
#include <dlfcn.h>

namespace {

struct KeepGlDriverLoaded {
    KeepGlDriverLoaded() { dlopen(MOLBOX_GL_DRIVER, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE); }
};

const KeepGlDriverLoaded keepGlDriverLoaded;

}  // namespace
