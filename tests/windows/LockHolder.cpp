// Takes the demonstration lock at the path it is given and keeps it until it
// is ended; writes the file "<path>.held" once it holds it. Ends at once with
// status 1 when the lock is not to be had.
#include "DemonstrationLock.h"

#include <windows.h>

#include <fstream>

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    const DemonstrationLock lock(argv[1]);
    if (lock.state() != DemonstrationLock::State::Held)
        return 1;
    std::ofstream(std::string(argv[1]) + ".held") << "held\n";
    for (;;)
        Sleep(INFINITE);
}
