// The Windows side of DemonstrationLock: LockFileEx locks on the two bytes of
// the lock file, which Windows drops when the process ends.
#include "DemonstrationLock.h"

#include <windows.h>

#include <filesystem>

namespace {

// The two parts of the lock: one byte of the file each.
constexpr DWORD filesByte = 0;
constexpr DWORD windowByte = 1;

HANDLE openLockFile(const std::string& path, DWORD access, DWORD disposition)
{
    // The handle is not inherited: gnuplot, started by the run, must not keep the lock.
    return CreateFileW(std::filesystem::u8path(path).wstring().c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

OVERLAPPED at(DWORD byte)
{
    OVERLAPPED position{};
    position.Offset = byte;
    return position;
}

// 0 when the part was taken; otherwise the error.
DWORD take(HANDLE file, DWORD byte)
{
    OVERLAPPED position = at(byte);
    return LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &position)
               ? 0
               : GetLastError();
}

void release(HANDLE file, DWORD byte)
{
    OVERLAPPED position = at(byte);
    UnlockFileEx(file, 0, 1, 0, &position);
}

bool heldByAnother(const std::string& path, DWORD byte)
{
    const HANDLE file = openLockFile(path, GENERIC_READ, OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE)
        return false;  // no run has ever held it here
    const DWORD error = take(file, byte);
    if (error == 0)
        release(file, byte);
    CloseHandle(file);
    return error == ERROR_LOCK_VIOLATION;
}

}  // namespace

DemonstrationLock::DemonstrationLock(const std::string& path)
{
    const HANDLE opened = openLockFile(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (opened == INVALID_HANDLE_VALUE)
        return;
    // The files first: whoever holds the window holds the files too.
    DWORD error = take(opened, filesByte);
    if (error == 0)
        error = take(opened, windowByte);
    if (error == 0) {
        file = opened;
        state_ = State::Held;
        return;
    }
    state_ = error == ERROR_LOCK_VIOLATION ? State::Busy : State::Unavailable;
    CloseHandle(opened);  // lets go of the files' part if it was taken
}

DemonstrationLock::~DemonstrationLock()
{
    if (file)
        CloseHandle(file);  // and with it both parts
}

void DemonstrationLock::windowClosed() const
{
    if (file)
        release(file, windowByte);
}

bool demonstrationRunning(const std::string& path)
{
    return heldByAnother(path, windowByte);
}

bool demonstrationFilesInUse(const std::string& path)
{
    return heldByAnother(path, filesByte);
}
