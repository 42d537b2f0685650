#pragma once

// One thread of a program the test started, held still through ptrace while
// the program's other threads go on: a test makes the moment it aims at
// (a thread in its sleep, say) last until the rest of the program has done
// what the test wants to happen meanwhile.

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

// The threads of process `pid`.
std::vector<pid_t> threadsOf(pid_t pid);

// The number of the system call thread `tid` of `pid` is in (as
// <sys/syscall.h> names them), or -1 when it runs or cannot be seen.
long systemCallOf(pid_t pid, pid_t tid);

class ThreadHold {
public:
    // Stops thread `tid` of process `pid`, a child of the test, where it is.
    ThreadHold(pid_t pid, pid_t tid);
    // Lets it go on, if it still holds it.
    ~ThreadHold();
    ThreadHold(const ThreadHold&) = delete;
    ThreadHold& operator=(const ThreadHold&) = delete;

    // True while the thread is held; else failure() says why it could not be.
    bool held() const { return stopped; }
    const std::string& failure() const { return why; }

    // The system call the held thread was stopped in (-1 for none).
    long systemCall() const { return call; }

    // Lets the thread go on: a system call it was stopped in goes on as if
    // it had not been stopped.
    void release();

private:
    pid_t pid;
    pid_t tid;
    bool seized = false;
    bool stopped = false;
    int pendingSignal = 0;  // a signal that came while stopping it, passed on at the release
    long call = -1;
    std::string why;
};

}  // namespace e2e
