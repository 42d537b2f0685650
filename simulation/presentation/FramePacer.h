#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// Holds the window loop to a fixed frame rate by deadlines. Frame n of a
// schedule is due at the schedule's start + n periods, each due time computed
// afresh from the start, so rounding never adds up to drift: a frame that
// comes a little late is made up by a shorter wait before the next one. A
// frame more than `lateFramesBeforeRestart` periods late starts a new
// schedule from that moment instead of being made up by a burst of frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    static constexpr int lateFramesBeforeRestart = 2;

    // The steady clock and the thread's own sleep.
    explicit FramePacer(unsigned framesPerSecond);
    // Any clock and sleep: tests hand in a clock they set themselves.
    FramePacer(unsigned framesPerSecond, Now now, SleepUntil sleepUntil);

    // Call once after each shown frame: sleeps until the next frame is due.
    // The first call after construction or `restart` starts the schedule.
    void waitForNextFrame();

    // Drops the schedule (after a pause); the next wait starts a new one.
    void restart() { started_ = false; }

    // How many times the loop fell so far behind that a new schedule began.
    std::uint64_t restarts() const { return restarts_; }

private:
    unsigned framesPerSecond_;
    Now now_;
    SleepUntil sleepUntil_;
    bool started_ = false;
    Clock::time_point start_;
    std::uint64_t frame_ = 0;
    std::uint64_t restarts_ = 0;

    // Frame n's due time after the start, rounded down to the clock's tick.
    Clock::duration dueAfterStart(std::uint64_t frame) const;
};
