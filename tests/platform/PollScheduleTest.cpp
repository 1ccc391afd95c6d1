/*
 * Checks the arithmetic that finds which numbered poll first notices a given moment, without
 * running a machine. The table covers polls at a fixed spacing and polls that follow the timer
 * ticks, and the last test pins where tick polls lie.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/PollSchedule.h"
#include "platform/Ticks.h"

namespace {

using platform::PollSchedule;
using platform::ticksToMicros;

struct Case {
    std::string name;
    PollSchedule schedule;
    std::int64_t micros = 0;
    std::int64_t firstAfter = 0;
    std::int64_t firstFrom = 0;
};

class PollScheduleTest : public testing::TestWithParam<Case> {};

// A poll sees what came before its moment; a tone finished at its very moment counts as
// finished there.
TEST_P(PollScheduleTest, FindsThePollThatSeesAMoment) {
    const Case& c = GetParam();
    // firstAfter wants a poll strictly later than the moment, firstFrom also takes one exactly on
    // it.
    EXPECT_EQ(c.schedule.firstAfter(c.micros), c.firstAfter);
    EXPECT_EQ(c.schedule.firstFrom(c.micros), c.firstFrom);
}

// With {500, 1000} poll i lies at 500 + 1000 * i, so 2500 is poll 2 itself: firstFrom gives 2,
// firstAfter 3. A third value is the lowest poll number and a fourth the highest, and results are
// held between them. A spacing of 0 means one poll a tick.
INSTANTIATE_TEST_SUITE_P(
    Moments, PollScheduleTest,
    testing::Values(Case{"BetweenMilliseconds", {500, 1000}, 1700, 2, 2},
                    Case{"OnAMillisecond", {500, 1000}, 2500, 3, 2},
                    Case{"BeforeTheFirst", {500, 1000, 4}, 600, 4, 4},
                    Case{"BeforeTheOrigin", {500, 1000}, 100, 1, 1},
                    Case{"PastTheLast", {500, 1000, 1, 10}, 99'999, 10, 10},
                    Case{"OnATick", {1000, 0, 1, 18}, 1000 + ticksToMicros(4), 5, 4},
                    Case{"JustBeforeATick", {1000, 0, 1, 18}, 1000 + ticksToMicros(4) - 1, 4, 4},
                    Case{"JustAfterATick", {1000, 0, 1, 18}, 1000 + ticksToMicros(4) + 1, 5, 5},
                    Case{"FarOnTicks", {0, 0}, ticksToMicros(1'000'000), 1'000'001, 1'000'000}),
    [](const testing::TestParamInfo<Case>& paramInfo) { return paramInfo.param.name; });

TEST(PollSchedule, TickPollsBeginWhereTheTicksDo) {
    const PollSchedule ticks{250, 0, 1, 65535};
    for (std::int64_t i : {1, 4, 5, 18, 65535}) {
        EXPECT_EQ(ticks.at(i), 250 + ticksToMicros(i)) << i;
    }
}

} // namespace
