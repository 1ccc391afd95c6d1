/*
 * Lets small programs queue tones with Machine::sound and checks the log the run leaves: the tick
 * each tone was queued at, its frequency and its length. runTones gives each program a script that
 * only waits 20 ticks. The tests cover rounding and range, the wait for a full queue and the
 * draining at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Machine.h"
#include "platform/Ticks.h"
#include "shot/ShotRun.h"

namespace {

using platform::ToneRecord;

shot::ShotResult runTones(std::function<void(state::Program&)> program) {
    shot::ShotOptions options;
    options.program = std::move(program);
    return shot::runShotScript("wait 20", std::move(options));
}

TEST(ToneQueue, LogsTonesInOrderWithRoundedFrequencies) {
    const auto result = runTones([](state::Program& p) {
        p.machine.sound(440.5, 3); // halves go to even
        p.machine.sound(441.5, 1);
        p.machine.sound(1046.5, 5); // the tone table's C6 sounds at 1046
        p.machine.sound(20, 2);     // below the speaker's range: raised
        p.machine.sound(std::numeric_limits<double>::quiet_NaN(), 1);
        p.machine.sound(99999, 1);
        p.machine.sound(440, 0); // no duration, no tone
        p.machine.sound(440, -3);
    });
    // Eight calls leave six records, as the last two have no length. NaN ends up at the lower
    // bound 37 and 99999 at the upper bound 32767. All stand at tick 0 because sound() does not
    // wait for a tone to finish while there is room.
    const std::vector<ToneRecord> expected = {{0, 440, 3}, {0, 442, 1}, {0, 1046, 5},
                                              {0, 37, 2},  {0, 37, 1},  {0, 32767, 1}};
    EXPECT_EQ(result.tones, expected);
    EXPECT_EQ(result.tonesText(), "0 440 3\n0 442 1\n0 1046 5\n0 37 2\n0 37 1\n0 32767 1\n");
}

TEST(ToneQueue, SoundWaitsOnlyWhileTheQueueIsFull) {
    constexpr int capacity = platform::Machine::ToneQueueCapacity;
    const auto result = runTones([](state::Program& p) {
        for (int i = 0; i < capacity + 2; ++i) {
            p.machine.sound(400 + i, 2);
        }
    });
    ASSERT_EQ(result.tones.size(), static_cast<std::size_t>(capacity + 2));
    // The last tone that finds room, so it did not have to wait.
    EXPECT_EQ(result.tones[capacity - 1].tick, 0);
    EXPECT_EQ(result.tones[capacity].tick, 2);     // once the first tone has finished
    EXPECT_EQ(result.tones[capacity + 1].tick, 4); // and the second
    EXPECT_EQ(result.tones[capacity + 1].frequencyHz, 400 + capacity + 1);
}

TEST(ToneQueue, IsDrainedBeforeTheRunEnds) {
    const auto result = runTones([](state::Program& p) {
        p.machine.sound(698, 3);
        p.machine.sound(440, 3);
        p.machine.sound(1046, 5);
    });
    ASSERT_TRUE(result.programEnded);
    EXPECT_EQ(result.backend->queuedTones(), 0);
    // The program returns right after queuing 3 + 3 + 5 = 11 ticks of sound, so the clock must
    // have gone at least that far.
    EXPECT_GE(result.backend->nowMicros(), platform::ticksToMicros(11));
}

} // namespace
