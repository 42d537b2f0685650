/* Loads COPIES copies of module.so and touches each copy's thread-local
   variable from the main thread, then exits, so that LeakSanitizer runs its
   check. Says how many blocks begin 16 bytes past a page boundary: GCC 12's
   sanitizer runtime takes the 16 bytes before such a block for the header
   that glibc 2.19 put there, and records the range that header seems to
   give as the thread's dynamic TLS. Under AddressSanitizer those bytes are
   the allocator's own chunk header, the range is bogus, and the leak
   check's tracer crashes reading it. */
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    const char *folder = argv[1];
    const int copies = atoi(argv[2]);
    int pageAligned = 0;
    for (int i = 0; i < copies; ++i) {
        char path[4096];
        snprintf(path, sizeof path, "%s/module%d.so", folder, i);
        void *module = dlopen(path, RTLD_NOW);
        if (!module) {
            fprintf(stderr, "%s\n", dlerror());
            return 1;
        }
        char *(*address)(void) = (char *(*)(void))dlsym(module, "value_address");
        pageAligned += (uintptr_t)address() % 4096 == 16;
    }
    printf("%d of %d blocks begin 16 bytes past a page boundary\n", pageAligned, copies);
    fflush(stdout);
    return 0;
}
