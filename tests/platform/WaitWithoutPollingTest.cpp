#include <gtest/gtest.h>

#include <string>

#include "platform/Ticks.h"
#include "shot/ShotRun.h"
#include "tests/platform/TestPrograms.h"

namespace {

using bodelab_test::Log;

// A key wait of fifteen virtual hours: the polls it sleeps through still count as check points,
// one a millisecond, as if each had looked and found nothing.
TEST(WaitWithoutPolling, LongKeyWaitCountsEveryPollItSleptThrough) {
    std::string key;
    shot::ShotOptions options;
    options.program = [&key](state::Program& p) { key = p.machine.waitKey(); };
    const auto result = shot::runShotScript("wait 1000000\nkey x\nwait 5", std::move(options));
    ASSERT_TRUE(result.programEnded);
    EXPECT_EQ(key, "x");
    const std::int64_t pressed = platform::ticksToMicros(1'000'000);
    // The first look at 0, then one every millisecond up to the first after the press.
    EXPECT_EQ(result.checkPoints, 1 + (pressed / 1000 + 1));
    EXPECT_EQ(result.backend->nowMicros(), (pressed / 1000 + 1) * 1000);
}

// A press laid out for a check point deep inside an idle wait comes at that poll's moment.
TEST(WaitWithoutPolling, CheckPointPressInsideAnIdleWaitComesAtItsPoll) {
    std::string key;
    shot::ShotOptions options;
    options.checkPointPresses = {{5000, "a"}};
    options.program = [&key](state::Program& p) { key = p.machine.waitKey(); };
    const auto result = shot::runShotScript("wait 1000", std::move(options));
    ASSERT_TRUE(result.programEnded);
    EXPECT_EQ(key, "a");
    EXPECT_EQ(result.backend->nowMicros(), 4'999'000) << "check point 1 looks at 0 ms";
}

// Within a delay every tick is a check point, also the ones nothing happened at.
TEST(WaitWithoutPolling, TrapPressedAtACheckPointOfADelayRunsAtItsTick) {
    Log log;
    shot::ShotOptions options;
    options.checkPointPresses = {{3, platform::key::function(1)}};
    options.program = [&log](state::Program& p) {
        p.machine.setKeyHandler(platform::TrapKey::F1, [&log, &p] {
            log.push_back("F1 at " + std::to_string(p.machine.timerTicks()));
        });
        p.machine.enableKeyTrap(platform::TrapKey::F1);
        p.machine.delay(1.0);
        log.push_back("end at " + std::to_string(p.machine.timerTicks()));
    };
    const auto result = shot::runShotScript("wait 40", std::move(options));
    EXPECT_EQ(log, (Log{"F1 at 3", "end at 18"}));
    EXPECT_EQ(result.checkPoints, 18);
}

// A full tone queue is waited on until its first tone ends, however far away that is.
TEST(WaitWithoutPolling, FullToneQueueWaitsForItsFirstLongTone) {
    constexpr int capacity = platform::Machine::ToneQueueCapacity;
    std::int64_t queuedAt = -1;
    shot::ShotOptions options;
    options.program = [&queuedAt](state::Program& p) {
        for (int i = 0; i < capacity; ++i) {
            p.machine.sound(440, 60000);
        }
        p.machine.sound(523, 1);
        queuedAt = p.machine.timerTicks();
    };
    const auto result = shot::runShotScript("wait 2000000", std::move(options));
    EXPECT_EQ(queuedAt, 60000);
    ASSERT_EQ(result.tones.size(), static_cast<std::size_t>(capacity + 1));
    EXPECT_EQ(result.tones.back().tick, 60000);
}

} // namespace
