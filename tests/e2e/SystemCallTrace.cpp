#include "SystemCallTrace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <time.h>

namespace e2e {

SystemCallTrace::SystemCallTrace(pid_t tid_) : tid(tid_)
{
    // ptrace takes its requests from the thread that attached: the tracer
    // attaches, then serves every stop of the thread until told to stop.
    std::promise<void> attached;
    tracer = std::thread([&] {
        if (ptrace(PTRACE_SEIZE, tid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD)) != 0 ||
            ptrace(PTRACE_INTERRUPT, tid, nullptr, nullptr) != 0) {
            why = std::string("the system lets the test trace none of its programs: ") +
                  std::strerror(errno);
            attached.set_value();
            return;
        }
        attached.set_value();
        trace();
    });
    attached.get_future().wait();
}

SystemCallTrace::~SystemCallTrace() { finish(); }

std::vector<SystemCall> SystemCallTrace::calls() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return noted;
}

void SystemCallTrace::holdAt(std::function<bool(const SystemCall&)> when)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        holdWhen = std::move(when);
        held = false;
    }
    changed.notify_all();
}

bool SystemCallTrace::holding() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return held;
}

void SystemCallTrace::release()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        held = false;
        holdWhen = nullptr;
    }
    changed.notify_all();
}

std::vector<SystemCall> SystemCallTrace::finish()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    release();
    if (tracer.joinable())
        tracer.join();
    return calls();
}

void SystemCallTrace::trace()
{
    for (;;) {
        int status = 0;
        if (waitpid(tid, &status, __WALL) != tid || WIFEXITED(status) || WIFSIGNALED(status))
            return;  // the thread has ended
        int passedOn = 0;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            __ptrace_syscall_info info{};
            if (ptrace(PTRACE_GET_SYSCALL_INFO, tid, reinterpret_cast<void*>(sizeof info), &info) > 0 &&
                info.op == PTRACE_SYSCALL_INFO_ENTRY) {
                SystemCall call{static_cast<long>(info.entry.nr), {}, {}, {}};
                std::copy(std::begin(info.entry.args), std::end(info.entry.args),
                          call.arguments.begin());
                if (call.number == SYS_openat)
                    call.path = stringAt(call.arguments[1]);
                if (call.number == SYS_open)
                    call.path = stringAt(call.arguments[0]);
                if (call.number == SYS_clock_nanosleep && call.arguments[1] == 0)
                    call.sleep = sleepAt(call.arguments[2]);
                note(call);
            }
        } else if (status >> 16 == 0) {
            passedOn = WSTOPSIG(status);  // a signal on its way to the thread
        }
        const auto data = reinterpret_cast<void*>(static_cast<long>(passedOn));
        bool stop = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            stop = stopping;
        }
        if (stop) {
            ptrace(PTRACE_DETACH, tid, nullptr, data);
            return;
        }
        ptrace(PTRACE_SYSCALL, tid, nullptr, data);
    }
}

// Notes a call the thread has just entered, and holds the thread there if
// it is the call to hold it at.
void SystemCallTrace::note(SystemCall call)
{
    std::unique_lock<std::mutex> lock(mutex);
    const bool hold = holdWhen && holdWhen(call);
    noted.push_back(std::move(call));
    if (!hold)
        return;
    holdWhen = nullptr;
    held = true;
    changed.notify_all();
    changed.wait(lock, [&] { return !held || stopping; });
}

// The text at `address` in the stopped thread, up to its NUL, read a page at
// most at a time (the page after it may not be mapped).
std::string SystemCallTrace::stringAt(std::uint64_t address) const
{
    constexpr std::uint64_t page = 4096;
    std::string text;
    while (text.size() < page) {
        char chunk[page];
        const std::uint64_t length = page - address % page;
        iovec local{chunk, length};
        iovec remote{reinterpret_cast<void*>(address), length};
        const ssize_t got = process_vm_readv(tid, &local, 1, &remote, 1, 0);
        if (got <= 0)
            break;
        char* const end = std::find(chunk, chunk + got, '\0');
        text.append(chunk, static_cast<std::size_t>(end - chunk));
        if (end != chunk + got)
            break;
        address += static_cast<std::uint64_t>(got);
    }
    return text;
}

// The time the timespec at `address` in the stopped thread gives.
std::optional<std::chrono::nanoseconds> SystemCallTrace::sleepAt(std::uint64_t address) const
{
    timespec asked{};
    iovec local{&asked, sizeof asked};
    iovec remote{reinterpret_cast<void*>(address), sizeof asked};
    if (process_vm_readv(tid, &local, 1, &remote, 1, 0) != static_cast<ssize_t>(sizeof asked))
        return std::nullopt;
    return std::chrono::seconds(asked.tv_sec) + std::chrono::nanoseconds(asked.tv_nsec);
}

}  // namespace e2e
