#include <gtest/gtest.h>

#include <set>
#include <string>

#include "graphics/Fonts.h"
#include "graphics/TextAdvance.h"
#include "state/ColourSlots.h"
#include "tests/shell/ShellScenario.h"

// What a student reads on the explanation screens: labels apart from the axis texts, the phi of
// the prose, one prompt in the bottom bar at a time. White-background scheme.
namespace {

using shelltest::runProgram;
using shelltest::shotNamed;

std::set<int> inkRows(const shot::Shot& shot, int x1, int x2, int y1, int y2, int attribute) {
    std::set<int> rows;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (shot.attribute(x, y) == attribute) {
                rows.insert(y);
            }
        }
    }
    return rows;
}

// "XL=1" beside its arrow and the "100" of the frequency axis share no pixel row, and a blank
// row parts them: they no longer read as "XL=1100".
TEST(ReactanceLabel, StandsApartFromTheAxisText) {
    for (const char* key : {"F5", "F6"}) {
        const auto run = runProgram(std::string("wait 40\nkey ") + key + "\nwait 30\nshot s\n");
        const shot::Shot& s = shotNamed(run, "s");
        const int label = run.program->colour(state::slot::Phasors) & 15;
        const int axis = run.program->colour(state::slot::MainText) & 15;
        ASSERT_NE(label, axis);
        const std::set<int> labelRows = inkRows(s, 399, 426, 412, 428, label);
        const std::set<int> axisRows = inkRows(s, 427, 445, 412, 428, axis);
        ASSERT_FALSE(labelRows.empty()) << key;
        ASSERT_FALSE(axisRows.empty()) << key;
        EXPECT_GE(*labelRows.begin(), *axisRows.rbegin() + 2) << key;
    }
}

// The prose line of F1 to F4 shows the phi between "Phasenverschiebung" and "folgen", in the
// text's colour, as font 35 draws it.
TEST(PhaseSentence, ShowsItsPhi) {
    const graphics::BitmapFont& font = *graphics::pixelFont(35);
    constexpr int Phi = 232;
    ASSERT_TRUE(font.has(Phi));
    const int x0 = 5 + graphics::textAdvance(35, 1, "U2 und Phasenverschiebung ");
    for (const char* key : {"F1", "F2", "F3", "F4"}) {
        const auto run = runProgram(std::string("wait 40\nkey ") + key + "\nwait 30\nshot s\n");
        const shot::Shot& s = shotNamed(run, "s");
        const int text = run.program->colour(state::slot::MainText) & 15;
        int ink = 0;
        for (int gy = 0; gy < font.height; ++gy) {
            for (int gx = 0; gx < font.widths[Phi]; ++gx) {
                const bool set = font.pixel(Phi, gx, gy);
                ink += set ? 1 : 0;
                EXPECT_EQ(s.attribute(x0 + gx, 384 + gy) == text, set)
                    << key << " x " << x0 + gx << " y " << 384 + gy;
            }
        }
        EXPECT_GT(ink, 10);
    }
}

int differingBar(const shot::Shot& a, const shot::Shot& b) {
    int count = 0;
    for (int y = 464; y <= 478; ++y) {
        for (int x = 1; x <= 200; ++x) {
            count += a.attribute(x, y) != b.attribute(x, y) ? 1 : 0;
        }
    }
    return count;
}

// A screen opened over another one has the bottom bar's left part to itself: its prompt is not
// printed over the one below.
TEST(NestedPrompts, TheScreenOnTopOwnsTheBar) {
    const struct {
        const char* under;
        const char* over;
    } cases[] = {{"F5", "F11"}, {"F2", "F12"}, {"F12", "F6"}, {"F11", "F1"}};
    for (const auto& c : cases) {
        const auto alone =
            runProgram(std::string("wait 40\nkey ") + c.over + "\nwait 40\nshot s\n");
        const auto nested = runProgram(std::string("wait 40\nkey ") + c.under + "\nwait 40\nkey " +
                                       c.over + "\nwait 40\nshot s\n");
        EXPECT_EQ(differingBar(shotNamed(alone, "s"), shotNamed(nested, "s")), 0)
            << c.over << " over " << c.under;
    }
}

} // namespace
