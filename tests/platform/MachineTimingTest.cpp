/*
 * Runs small programs against scripted time and checks how delays, key reads and busy polling move
 * the tick clock. A test hands its program to runShotScript with a script of waits and key
 * presses, then checks the result or what the program recorded. The last test needs no run and
 * checks the tick conversions alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/Ticks.h"
#include "shot/ShotRun.h"
#include "tests/platform/TestPrograms.h"

namespace {

struct DelayCase {
    std::string name;
    double seconds = 0;
    std::int64_t ticks = 0;
};

class DelayTest : public testing::TestWithParam<DelayCase> {};

// Each tick of a delay is one check point; nothing else in the run makes one.
TEST_P(DelayTest, WaitsRoundedTicksEachACheckPoint) {
    const DelayCase& c = GetParam();
    // Starts at -1 so that a program that never gets past its delay fails even where 0 ticks are
    // expected.
    std::int64_t after = -1;
    shot::ShotOptions options;
    options.program = [&](state::Program& p) {
        p.machine.delay(c.seconds);
        after = p.machine.timerTicks();
    };
    // The script outlasts the delay by 10 ticks, so the program returns by itself before the
    // script runs out.
    const auto result =
        shot::runShotScript("wait " + std::to_string(c.ticks + 10), std::move(options));
    ASSERT_TRUE(result.programEnded);
    EXPECT_EQ(after, c.ticks);
    EXPECT_EQ(result.checkPoints, c.ticks);
}

// The expected ticks fit about 18.2 a second, rounded to nearest: 0.2 s is 3.64, so 4; 0.3 s is
// 5.46, so 5.
INSTANTIATE_TEST_SUITE_P(
    Seconds, DelayTest,
    testing::Values(DelayCase{"BlinkPhase", 0.2, 4}, DelayCase{"ThreeTenths", 0.3, 5},
                    DelayCase{"OneSecond", 1.0, 18}, DelayCase{"Zero", 0.0, 0},
                    DelayCase{"Negative", -1.0, 0},
                    DelayCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0},
                    DelayCase{"HugeIsCapped", 1.0e300, 65535}),
    [](const testing::TestParamInfo<DelayCase>& paramInfo) { return paramInfo.param.name; });

TEST(MachineTiming, KeyPressedDuringADelayIsReadAtTheNextPoll) {
    bodelab_test::Log log;
    shot::ShotOptions options;
    options.program = [&](state::Program& p) {
        p.machine.delay(1.0);
        log.push_back(p.machine.readKey() + " at " + std::to_string(p.machine.timerTicks()));
    };
    // The key falls at tick 5, inside the 18 ticks of the delay, and must stay queued until
    // readKey asks.
    const auto result = shot::runShotScript("wait 5\nkey x\nwait 20", std::move(options));
    EXPECT_EQ(log, bodelab_test::Log{"x at 18"});
}

TEST(MachineTiming, BusyPollingEndsWithTheScript) {
    shot::ShotOptions options;
    options.program = [](state::Program& p) {
        // The loop has no exit of its own, so keyAvailable has to let time pass and leave the
        // program once the script is over.
        for (;;) {
            p.machine.keyAvailable();
        }
    };
    const auto result = shot::runShotScript("wait 30", std::move(options));
    EXPECT_FALSE(result.programEnded);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_GE(result.backend->nowMicros(), platform::ticksToMicros(30));
}

TEST(MachineTiming, TicksAndMicrosecondsAgree) {
    for (std::int64_t t : {0, 1, 4, 5, 9, 18, 65535, 1'000'000}) {
        EXPECT_EQ(platform::microsToTicks(platform::ticksToMicros(t)), t) << t;
        // One microsecond earlier must belong to the tick before; for t = 0 that is tick -1, so
        // the conversion rounds down, not towards zero.
        EXPECT_EQ(platform::microsToTicks(platform::ticksToMicros(t) - 1), t - 1) << t;
    }
}

} // namespace
