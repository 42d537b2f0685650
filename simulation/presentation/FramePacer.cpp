/*
 * Paces a loop by counting frames from a start time and sleeping until each one's deadline. The
 * clock and the sleep are injected callables, so both must use the same time base.
 */
#include "FramePacer.h"

#include <thread>
#include <utility>

FramePacer::FramePacer(unsigned framesPerSecond)
    : FramePacer(framesPerSecond, Clock::now,
                 [](Clock::time_point due) { std::this_thread::sleep_until(due); })
{
}

FramePacer::FramePacer(unsigned framesPerSecond, Now now, SleepUntil sleepUntil)
    : framesPerSecond_(framesPerSecond), now_(std::move(now)), sleepUntil_(std::move(sleepUntil))
{
}

FramePacer::Clock::duration FramePacer::dueAfterStart(std::uint64_t frame) const
{
    const auto ticksPerSecond = static_cast<std::uint64_t>(
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)).count());
    // Multiplying before dividing keeps the remainder: at 60 frames and 1,000,000,000 ticks per
    // second, frame 3 is due at exactly 50,000,000. The rate must not be zero.
    return Clock::duration(static_cast<Clock::rep>(frame * ticksPerSecond / framesPerSecond_));
}

void FramePacer::waitForNextFrame()
{
    const Clock::time_point now = now_();
    if (!started_) {
        start_ = now;
        frame_ = 0;
        started_ = true;
    }
    ++frame_;
    const Clock::time_point due = start_ + dueAfterStart(frame_);
    // At 50 frames per second, frame 5 is due at 100 ms and restarts the schedule only after 140
    // ms.
    if (now > due + dueAfterStart(lateFramesBeforeRestart)) {
        // Far behind: this moment becomes the due time of the next frame.
        start_ = now;
        frame_ = 0;
        ++restarts_;
        return;
    }
    if (now < due)
        sleepUntil_(due);
}
