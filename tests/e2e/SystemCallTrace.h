#pragma once

// The system calls one thread of a program the test started makes, noted
// through ptrace by a thread of the test's own while the program runs on:
// a test reads in which order the thread did two things, and can hold the
// thread at a call while it prepares what the thread is to find next.

#include <sys/types.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

struct SystemCall {
    long number;  // as <sys/syscall.h> names them
    std::array<std::uint64_t, 6> arguments;
    std::string path;  // the file an open or openat names
    std::optional<std::chrono::nanoseconds> sleep;  // what a relative clock_nanosleep asks for
};

class SystemCallTrace {
public:
    // Starts noting the calls thread `tid` enters from now on.
    explicit SystemCallTrace(pid_t tid);
    // Stops noting and lets the thread go on.
    ~SystemCallTrace();
    SystemCallTrace(const SystemCallTrace&) = delete;
    SystemCallTrace& operator=(const SystemCallTrace&) = delete;

    // Empty while noting; else why the thread could not be traced.
    const std::string& failure() const { return why; }

    // The calls entered so far, in order.
    std::vector<SystemCall> calls() const;

    // Lets the thread go on, if held, and holds it as it enters the first
    // call from then on for which `when` is true; holding() tells when it does.
    void holdAt(std::function<bool(const SystemCall&)> when);
    bool holding() const;
    // Lets the thread go on, if held, and holds it no more.
    void release();

    // Stops noting, at the thread's next call unless it has ended; gives
    // the calls it entered meanwhile, in order.
    std::vector<SystemCall> finish();

private:
    void trace();
    void note(SystemCall call);
    std::string stringAt(std::uint64_t address) const;
    std::optional<std::chrono::nanoseconds> sleepAt(std::uint64_t address) const;

    const pid_t tid;
    std::string why;
    std::thread tracer;

    mutable std::mutex mutex;  // guards what follows
    std::condition_variable changed;
    bool stopping = false;
    bool held = false;
    std::function<bool(const SystemCall&)> holdWhen;
    std::vector<SystemCall> noted;
};

}  // namespace e2e
