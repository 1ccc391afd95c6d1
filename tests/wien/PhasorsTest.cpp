/*
 * Draws the Wien phasor diagrams once per test and checks how the arrows join, which colours they
 * have and which way the arcs run. The fixture sets the colours, hooks into the page's check
 * points to collect the pen's path, and then draws. Tests of arrows search that path for
 * neighbouring positions, while tests of barbs and arcs read the finished page.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "state/ColourSlots.h"
#include "state/Program.h"
#include "tests/PurePage.h"
#include "wien/Phasors.h"

namespace wien {
namespace {

namespace slot = state::slot;

// Each role in its own attribute, so that a pixel tells which arrow drew it.
constexpr int Current = 10;
constexpr int Voltage = 1;
constexpr int SumUR1C1 = 9;
constexpr int Angle = 14;
constexpr int Thales = 12;
constexpr int Impedance = 3;

class Phasors : public testing::Test {
  protected:
    // The order counts: colours and hook must be set before the drawing at the end, or the path
    // stays empty and the attributes cannot be told apart.
    void SetUp() override {
        p.colours[slot::Question] = Current;
        p.colours[slot::Formulas] = Voltage;
        // 9 + 16 is 25, whose low four bits are 9 again, the attribute the pixel tests expect.
        p.colours[slot::ExplainNumberBox] = SumUR1C1 + 16; // only the low 4 bits may count
        p.colours[slot::SecondaryText] = Angle;
        p.colours[slot::BackPromptErase] = Thales;
        // This slot and the two set to 6 and 2 get values that no role above uses, so a part drawn
        // from one of them by mistake shows up.
        p.colours[slot::MainText] = 8;
        p.colours[slot::ExplainLabels] = 6;
        p.colours[slot::Phasors] = 2;
        p.colours[slot::KeyHints] = Impedance;
        // The pen after every step, repeats left out: each arrow shows as its start and its tip.
        p.page.setCheckPointHook([this] {
            // Steps that leave the pen in place would put equal entries between a start and its
            // tip, and arrow() compares only neighbours. The test for empty comes first because
            // back() needs an element.
            if (pens.empty() || !(pens.back() == p.page.pen())) {
                pens.push_back(p.page.pen());
            }
        });
        drawWienPhasors(p);
    }

    // Whether some step took the pen from `from` straight to `to`.
    bool arrow(graphics::PenPosition from, graphics::PenPosition to) const {
        // Written as i + 1 < size() because size() - 1 would wrap round on an empty path.
        for (std::size_t i = 0; i + 1 < pens.size(); ++i) {
            if (pens[i] == from && pens[i + 1] == to) {
                return true;
            }
        }
        return false;
    }
    int at(int x, int y) const { return p.page.attribute(x, y); }
    // Includes both corners and stops at the first match, so it says whether the colour occurs,
    // not how often.
    bool anyIn(int x1, int y1, int x2, int y2, int attribute) const {
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                if (at(x, y) == attribute) {
                    return true;
                }
            }
        }
        return false;
    }

    platform::HeadlessBackend backend;
    state::Program p{backend};
    std::vector<graphics::PenPosition> pens;
};

struct ArrowCase {
    const char* what;
    graphics::PenPosition from, to;
};

TEST_F(Phasors, ArrowsEndWhereTheDiagramsJoinThem) {
    // Length 72 at -34 degrees gives 72 * cos 34 = 59.7 and 72 * sin 34 = 40.3, rounded to 60 and
    // 40; as y grows downwards, (257, 174) leads to (317, 214). The offsets of one pixel are part
    // of the expectation: Uges ends at y 267 below U2's 266, and the second current starts at x
    // 318 beside the tip at 317.
    const ArrowCase cases[] = {
        {"UR1C1 with the rounded length 72 and angle -34 meets the tip of Uc1",
         {257, 174},
         {317, 214}},
        {"U2 from the tip of UR1C1", {317, 214}, {347, 266}},
        {"Uges one pixel below the tip of U2", {257, 174}, {347, 267}},
        {"the current again from the tip of UR1C1", {318, 214}, {408, 214}},
        {"IR2", {318, 214}, {341, 253}},
        {"Z1 meets the tip of Xc1", {165, 197}, {225, 237}},
        {"Xc1", {225, 197}, {225, 237}},
        {"ImaginaerteilZ2", {255, 237}, {255, 290}},
        {"Zges meets the tip of ImaginaerteilZ2", {165, 197}, {255, 290}},
    };
    for (const ArrowCase& c : cases) {
        EXPECT_TRUE(arrow(c.from, c.to)) << c.what;
    }
}

TEST_F(Phasors, IC2EndsWithinTwoPixelsOfTheCurrentsTip) {
    bool found = false;
    for (std::size_t i = 0; i + 1 < pens.size(); ++i) {
        // IC2 has no fixed tip to look for, so it is recognised by its start, the tip of IR2 at
        // (341, 253). Its own tip may miss the current's tip at (408, 214) by two pixels each way.
        if (pens[i] == graphics::PenPosition{341, 253}) {
            const graphics::PenPosition tip = pens[i + 1];
            EXPECT_LE(std::abs(tip.x - 408), 2) << tip.x;
            EXPECT_LE(std::abs(tip.y - 214), 2) << tip.y;
            found = true;
        }
    }
    // Without this the test would pass when no step leaves IR2's tip, since the loop would then
    // check nothing.
    EXPECT_TRUE(found);
}

struct PixelCase {
    const char* what;
    int x, y, attribute;
    bool has; // whether the pixel has the attribute
};

TEST_F(Phasors, BarbsAndTipsInTheirColours) {
    // The barbs lie 15 degrees to either side of the shaft's -34, which gives -19 and -49. The
    // pixel (318, 215) is one step beyond the tip (317, 214) and must not have the arrow's colour.
    const PixelCase cases[] = {
        {"UR1C1's shaft near its tip", 316, 213, SumUR1C1, true},
        {"UR1C1's barb at -19 degrees", 310, 212, SumUR1C1, true},
        {"UR1C1's barb at -49 degrees", 312, 209, SumUR1C1, true},
        {"UR1C1 stops at its tip", 318, 215, SumUR1C1, false},
        {"Uges's tip", 347, 267, Voltage, true},
        {"the current's tip one pixel above the voltage axis", 347, 173, Current, true},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(at(c.x, c.y) == c.attribute, c.has)
            << c.what << " (" << c.x << ", " << c.y << ") has " << at(c.x, c.y);
    }
}

// For arcs, where one pixel of the colour anywhere in the area is enough. With `has` false the
// demand is stricter: the whole area must be without it.
struct AreaCase {
    const char* what;
    int x1, y1, x2, y2, attribute;
    bool has; // whether some pixel of the area has the attribute
};

// Counter-clockwise from the start angle; an end angle of 0 runs on to the full turn.
TEST_F(Phasors, ArcsRunCounterClockwiseToTheRightHandHorizontal) {
    // A half circle below the line from (318, 214) to (408, 214) is lowest near (363, 259), inside
    // the area from (358, 256) to (366, 260). The areas above that line must stay without the
    // arc's colour, which an arc running the other way would break.
    const AreaCase cases[] = {
        {"mark at the tip of UR1C1, below the horizontal", 324, 218, 330, 226, Angle, true},
        {"mark at the tip of UR1C1, nothing above the horizontal", 318, 200, 334, 212, Angle,
         false},
        {"Thales circle's lower half", 358, 256, 366, 260, Thales, true},
        {"Thales circle has no upper half", 317, 160, 407, 212, Thales, false},
        {"phi1 between UR1 and UR1C1", 282, 175, 284, 189, Angle, true},
    };
    for (const AreaCase& c : cases) {
        EXPECT_EQ(anyIn(c.x1, c.y1, c.x2, c.y2, c.attribute), c.has) << c.what;
    }
}

// The angle belongs to p.draw and outlasts the call, so a value left behind would carry over into
// whatever is drawn with it next.
TEST_F(Phasors, LeavesTheTurnAngleAtZero) {
    EXPECT_EQ(p.draw.angleDegrees(), 0);
}

} // namespace
} // namespace wien
