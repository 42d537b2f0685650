#include "DemonstrationLock.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The whole file, for writing.
struct flock wholeFileWriteLock()
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return lock;
}

}  // namespace

DemonstrationLock::DemonstrationLock(const std::string& path)
{
    // Close-on-exec: gnuplot, started by the run, must not keep the lock.
    file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    struct flock lock = wholeFileWriteLock();
    if (fcntl(file, F_OFD_SETLK, &lock) == 0) {
        state_ = State::Held;
        return;
    }
    // Another holder, or a file system without such locks.
    state_ = errno == EAGAIN || errno == EACCES ? State::Busy : State::Unavailable;
    close(file);
    file = -1;
}

DemonstrationLock::~DemonstrationLock()
{
    if (file >= 0)
        close(file);
}

bool demonstrationRunning(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;  // no run has ever held it here
    struct flock lock = wholeFileWriteLock();
    const bool held = fcntl(file, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(file);
    return held;
}
