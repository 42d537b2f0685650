#pragma once

#include <string>

// One demonstration at a time in a working folder. Two runs in the same
// folder would append to the same statistics file and rewrite the same
// scripts and plot picture, so a running simulation program holds this lock
// and a second one started there leaves without touching a file. The
// launcher looks at the same lock before it starts a run.
//
// The lock is a lock of the system on a file beside the statistics (on Linux
// an open-file-description lock, on Windows LockFileEx): the system drops it
// when its holder ends in any way, a crash or a kill included, so no stale
// lock can block the next lesson. The file itself stays and means nothing.
//
// It has two parts, one byte of the file each:
// - the files: held from the start of the run until the program has ended,
//   its last gnuplot included, so that the next run's files are its own;
// - the window: held from the start of the run until its window has closed.
// A demonstration whose window has closed is ending: the launcher waits for
// it to let go of the files rather than call it running.
inline const std::string demonstrationLockPath = "./src/animation_part/demonstration.lock";

class DemonstrationLock {
public:
    enum class State {
        Held,         // this run holds the lock until it ends
        Busy,         // another run holds it
        Unavailable,  // the lock file cannot be opened: the folder is missing or read-only,
                      // so there are no files to guard either
    };

    // Takes both parts of the lock at `path` if no other run holds it.
    explicit DemonstrationLock(const std::string& path = demonstrationLockPath);
    ~DemonstrationLock();
    DemonstrationLock(const DemonstrationLock&) = delete;
    DemonstrationLock& operator=(const DemonstrationLock&) = delete;

    State state() const { return state_; }

    // Lets go of the window's part once the window has closed; the files
    // stay held until the program ends. Any thread may call it.
    void windowClosed() const;

private:
#ifdef _WIN32
    void* file = nullptr;  // the lock file's handle while the lock is held
#else
    int file = -1;
#endif
    State state_ = State::Unavailable;
};

// True while a run's window is open at `path` (or about to open); looks
// without taking the lock.
bool demonstrationRunning(const std::string& path = demonstrationLockPath);

// True while a run still uses the files at `path`: it runs, or its window
// has closed and it is ending.
bool demonstrationFilesInUse(const std::string& path = demonstrationLockPath);
