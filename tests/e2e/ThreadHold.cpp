/*
 * Stops one thread through ptrace and lets it go again, and reads from /proc which threads a
 * process has and which system call one is in. The constructor seizes, interrupts and then waits,
 * since seizing alone stops nothing. Release must come from the thread that constructed the hold,
 * as ptrace ties a tracee to that one tracer thread.
 */
#include "ThreadHold.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/wait.h>

namespace e2e {

namespace {

std::string taskPath(pid_t pid, pid_t tid)
{
    return "/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid);
}

}  // namespace

std::vector<pid_t> threadsOf(pid_t pid)
{
    std::vector<pid_t> threads;
    std::error_code gone;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", gone))
        threads.push_back(static_cast<pid_t>(std::stol(entry.path().filename().string())));
    return threads;
}

long systemCallOf(pid_t pid, pid_t tid)
{
    // "NUMBER ARGUMENTS…", "running", or "-1 …" outside a system call.
    std::ifstream file(taskPath(pid, tid) + "/syscall");
    long number = -1;
    // A failed read, as on "running", stores 0 in number, which can be a real call's number, so
    // the stream's state decides.
    return file >> number ? number : -1;
}

ThreadHold::ThreadHold(pid_t pid_, pid_t tid_) : pid(pid_), tid(tid_)
{
    if (ptrace(PTRACE_SEIZE, tid, nullptr, nullptr) != 0) {
        why = std::string("the system lets the test trace none of its programs: ") +
              std::strerror(errno);
        return;
    }
    seized = true;
    if (ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) != 0) {
        why = std::string("PTRACE_INTERRUPT: ") + std::strerror(errno);
        return;
    }
    int status = 0;
    // Without __WALL the wait could miss a thread, as clone children need not report their end by
    // SIGCHLD.
    if (waitpid(tid, &status, __WALL) != tid || !WIFSTOPPED(status)) {
        why = "the thread ended instead of stopping";
        seized = false;
        return;
    }
    // A signal on its way to the thread stops it first; it is passed on.
    if (status >> 16 != PTRACE_EVENT_STOP)
        pendingSignal = WSTOPSIG(status);
    stopped = true;
    call = systemCallOf(pid, tid);
}

ThreadHold::~ThreadHold() { release(); }

void ThreadHold::release()
{
    // Signal 0 delivers nothing. Clearing seized afterwards makes a second release, such as the
    // destructor's, do nothing.
    if (seized)
        ptrace(PTRACE_DETACH, tid, nullptr, reinterpret_cast<void*>(static_cast<long>(pendingSignal)));
    seized = false;
    stopped = false;
}

}  // namespace e2e
