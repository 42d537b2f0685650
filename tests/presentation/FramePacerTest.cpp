#include "FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A clock that stands still until the loop's work or the pacer's sleep moves it.
struct SetClock {
    Clock::time_point time{};
    std::vector<Clock::time_point> wakeUps;

    FramePacer pacer(unsigned framesPerSecond)
    {
        return FramePacer(
            framesPerSecond, [this] { return time; },
            [this](Clock::time_point due) {
                EXPECT_GT(due, time) << "a sleep into the past";
                time = due;
                wakeUps.push_back(due);
            });
    }

    // One pass of the window loop: the frame's work, then the wait.
    void frame(FramePacer& pacer, Clock::duration work)
    {
        time += work;
        pacer.waitForNextFrame();
    }

    nanoseconds since(Clock::time_point start) const { return time - start; }
};

// Thirty frames per second; frame 0 has been shown and the first wait has
// started the schedule at `start`.
class FramePacerAt30 : public testing::Test {
protected:
    SetClock clock;
    FramePacer pacer = clock.pacer(30);
    const Clock::time_point start = clock.time;

    void SetUp() override { pacer.waitForNextFrame(); }
};

TEST_F(FramePacerAt30, ThirtyFramesTakeExactlyOneSecondAndThreeThousandExactlyOneHundred)
{
    for (int frame = 2; frame <= 3000; ++frame) {
        clock.frame(pacer, milliseconds(12));
        if (frame == 30) {
            EXPECT_EQ(clock.since(start), nanoseconds(1'000'000'000));
        }
    }
    EXPECT_EQ(clock.since(start), nanoseconds(100'000'000'000));
    EXPECT_EQ(pacer.restarts(), 0u);
}

TEST_F(FramePacerAt30, EachDueTimeIsComputedFromTheStart)
{
    // 1/30 s is 33 333 333.3 ns: the due times go 33 333 333, 66 666 666,
    // 100 000 000 and never lose the thirds.
    for (int frame = 2; frame <= 4; ++frame)
        clock.frame(pacer, milliseconds(1));
    ASSERT_EQ(clock.wakeUps.size(), 4u);
    EXPECT_EQ(clock.wakeUps[0] - start, nanoseconds(33'333'333));
    EXPECT_EQ(clock.wakeUps[1] - start, nanoseconds(66'666'666));
    EXPECT_EQ(clock.wakeUps[2] - start, nanoseconds(100'000'000));
    EXPECT_EQ(clock.wakeUps[3] - start, nanoseconds(133'333'333));
}

TEST_F(FramePacerAt30, ALateFrameIsMadeUpByTheNextWaits)
{
    clock.frame(pacer, milliseconds(10));
    clock.frame(pacer, milliseconds(50));  // 16.7 ms past its due time: no wait
    EXPECT_EQ(clock.wakeUps.size(), 2u);
    clock.frame(pacer, milliseconds(5));  // waits the rest of its own period
    EXPECT_EQ(clock.since(start), nanoseconds(133'333'333));
    for (int frame = 5; frame <= 30; ++frame)
        clock.frame(pacer, milliseconds(10));
    EXPECT_EQ(clock.since(start), nanoseconds(1'000'000'000)) << "on the schedule again";
    EXPECT_EQ(pacer.restarts(), 0u);
}

TEST_F(FramePacerAt30, FarBehindItStartsANewScheduleInsteadOfABurst)
{
    clock.frame(pacer, milliseconds(10));
    clock.frame(pacer, milliseconds(400));  // about eleven frames behind
    EXPECT_EQ(pacer.restarts(), 1u);
    const Clock::time_point restart = clock.time;
    const std::size_t sleepsBefore = clock.wakeUps.size();
    for (int frame = 1; frame <= 3; ++frame)
        clock.frame(pacer, milliseconds(10));
    EXPECT_EQ(clock.wakeUps.size(), sleepsBefore + 3) << "every frame after it waits again";
    EXPECT_EQ(clock.since(restart), nanoseconds(100'000'000));
}

TEST_F(FramePacerAt30, WithinTwoPeriodsItCatchesUpBeyondItStartsAgain)
{
    // Frame 2 is due at 66.7 ms and done at 123.3 ms: 56.7 ms late.
    clock.frame(pacer, milliseconds(90));
    EXPECT_EQ(pacer.restarts(), 0u);
    clock.frame(pacer, milliseconds(1));
    EXPECT_EQ(clock.since(start), nanoseconds(124'333'333)) << "frame 3 does not wait";
    clock.frame(pacer, milliseconds(1));
    EXPECT_EQ(clock.since(start), nanoseconds(133'333'333)) << "frame 4 is on time";

    // Frame 5 is due at 166.7 ms and done at 243.3 ms: 76.7 ms late.
    clock.frame(pacer, milliseconds(110));
    EXPECT_EQ(pacer.restarts(), 1u);
}

TEST_F(FramePacerAt30, SlowWorkRunsAsFastAsItCanWithoutSleeping)
{
    // Frames of 41 ms fall 7.7 ms further behind each; every ninth is more
    // than two periods (66.7 ms) late and starts a new schedule.
    for (int frame = 1; frame <= 100; ++frame)
        clock.frame(pacer, milliseconds(41));
    EXPECT_EQ(clock.wakeUps.size(), 1u) << "only the wait after frame 0";
    EXPECT_EQ(clock.since(start), nanoseconds(33'333'333) + milliseconds(4100));
    EXPECT_EQ(pacer.restarts(), 11u);
}

TEST_F(FramePacerAt30, ARestartAfterAPauseBeginsANewSchedule)
{
    clock.frame(pacer, milliseconds(10));
    clock.time += std::chrono::seconds(5);  // paused
    pacer.restart();
    const Clock::time_point resumed = clock.time;
    pacer.waitForNextFrame();
    clock.frame(pacer, milliseconds(10));
    EXPECT_EQ(clock.since(resumed), nanoseconds(66'666'666)) << "two periods of the new schedule";
    EXPECT_EQ(pacer.restarts(), 0u) << "a pause is not a fall behind";
}

TEST(FramePacer, OtherRates)
{
    for (unsigned rate : {1u, 7u, 60u}) {
        SetClock clock;
        FramePacer pacer = clock.pacer(rate);
        const Clock::time_point start = clock.time;
        pacer.waitForNextFrame();
        for (unsigned frame = 2; frame <= 10 * rate; ++frame)
            clock.frame(pacer, milliseconds(2));
        EXPECT_EQ(clock.since(start), std::chrono::seconds(10)) << rate << " frames per second";
    }
}

}  // namespace
