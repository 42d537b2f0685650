#include "DemonstrationLock.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The two parts of the lock: one byte of the file each.
constexpr off_t filesByte = 0;
constexpr off_t windowByte = 1;

struct flock byteLock(short type, off_t byte)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return lock;
}

// 0 when the part was taken; otherwise errno.
int take(int file, off_t byte)
{
    struct flock lock = byteLock(F_WRLCK, byte);
    return fcntl(file, F_OFD_SETLK, &lock) == 0 ? 0 : errno;
}

bool heldByAnother(const std::string& path, off_t byte)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;  // no run has ever held it here
    struct flock lock = byteLock(F_WRLCK, byte);
    const bool held = fcntl(file, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(file);
    return held;
}

}  // namespace

DemonstrationLock::DemonstrationLock(const std::string& path)
{
    // Close-on-exec: gnuplot, started by the run, must not keep the lock.
    file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
        return;
    // The files first: whoever holds the window holds the files too.
    int error = take(file, filesByte);
    if (error == 0)
        error = take(file, windowByte);
    if (error == 0) {
        state_ = State::Held;
        return;
    }
    // Another holder, or a file system without such locks.
    state_ = error == EAGAIN || error == EACCES ? State::Busy : State::Unavailable;
    close(file);  // lets go of the files' part if it was taken
    file = -1;
}

DemonstrationLock::~DemonstrationLock()
{
    if (file >= 0)
        close(file);
}

void DemonstrationLock::windowClosed() const
{
    if (file < 0)
        return;
    struct flock lock = byteLock(F_UNLCK, windowByte);
    fcntl(file, F_OFD_SETLK, &lock);
}

bool demonstrationRunning(const std::string& path)
{
    return heldByAnother(path, windowByte);
}

bool demonstrationFilesInUse(const std::string& path)
{
    return heldByAnother(path, filesByte);
}
