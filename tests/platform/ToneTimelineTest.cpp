#include <gtest/gtest.h>

#include "platform/ToneTimeline.h"

namespace platform {
namespace {

// The web backend plays each tone where the timeline says it starts: right away on an empty
// queue, else at the end of the tone before, never in the past.
TEST(ToneTimeline, EachToneStartsWhenTheOneBeforeEnds) {
    ToneTimeline tones;
    EXPECT_EQ(tones.queue(1000, 500), 1000);
    EXPECT_EQ(tones.queue(1200, 300), 1500);
    EXPECT_EQ(tones.queue(1300, 0), 1800);
    EXPECT_EQ(tones.nextEnd(), 1500);
    EXPECT_EQ(tones.pending(1499), 3);
    EXPECT_EQ(tones.pending(1500), 2);
    EXPECT_EQ(tones.pending(1800), 0);
    // After a silence the next tone starts at once, not where the last one ended.
    EXPECT_EQ(tones.queue(5000, 100), 5000);
    tones.clear();
    EXPECT_EQ(tones.nextEnd(), std::nullopt);
    EXPECT_EQ(tones.queue(6000, 100), 6000);
}

} // namespace
} // namespace platform
