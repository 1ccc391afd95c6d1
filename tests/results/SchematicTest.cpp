/*
 * Draws the schematics of the six filter kinds on a headless page and compares single pixels,
 * printed labels and the drawing state left behind. Pixel tables are relative to the schematic's
 * origin, while label tables hold the cells for one fixed placement. A foreground colour different
 * from the wires tells terminals and labels from the rest. Further tests let a handler interfere
 * at check points, pass kinds and placements that must draw nothing, and compare the program's
 * placements with a copy drawn in the middle of the page.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "results/Schematic.h"
#include "state/ColourSlots.h"
#include "state/Program.h"
#include "tests/FilterKindOf.h"
#include "tests/PurePage.h"
#include "tests/TextLogOn.h"

namespace results {
namespace {

// Slot 25 holds a value above 15 so that only its low 4 bits may reach the page.
constexpr int WireSlotValue = 26;
// The low 4 bits of the slot value: 26 - 16 = 10.
constexpr int Wire = 10;
constexpr int Terminal = 12; // the caller's foreground colour
constexpr int Empty = 0;

// The origin is in pixels, the label position in text cells. They are independent, so an origin
// moved by 8 pixels across or 16 down needs the label moved by one column or row.
struct Place {
    float originX, originY, labelRow, labelColumn;
};
constexpr Place MenuKind1{-18, 146, 13, 3};

class Schematic : public testing::Test {
  protected:
    void SetUp() override { p.colours[state::slot::Wires] = WireSlotValue; }

    void draw(int kind, Place at) {
        // Terminals and labels take the page's foreground, so it has to be set before the call.
        p.page.setColour(Terminal);
        drawSchematic(p, kindOf(kind), {at.originX, at.originY, at.labelRow, at.labelColumn});
    }
    // Pixel relative to the menu placement of kind 1.
    int at(int dx, int dy) const {
        // Fits drawings placed at MenuKind1 only: (37, 20) reads pixel (19, 166).
        return p.page.attribute(static_cast<int>(MenuKind1.originX) + dx,
                                static_cast<int>(MenuKind1.originY) + dy);
    }

    platform::HeadlessBackend backend;
    state::Program p{backend};
    tests::TextLogOn textLog{p.page};
};

struct Pixel {
    int dx, dy, attribute;
    const char* what;
};
struct Label {
    int row, column;
    std::string text;
};
struct KindCase {
    const char* name;
    int kind;
    std::vector<Pixel> pixels; // relative to the origin
    std::vector<Label> labels; // at the menu placement of kind 1
};

// The left end is common to the six kinds. These pixels also pin the drawing order: at dx = 43 the
// upper wire covers its terminal, while the lower terminal covers its wire. Swapping either pair
// would change the attribute there.
const std::vector<Pixel> InputTerminals = {
    {37, 20, Terminal, "leftmost pixel of the upper input terminal"},
    {40, 17, Terminal, "top of the upper input terminal"},
    {40, 20, Empty, "inside the upper input terminal"},
    {43, 20, Wire, "upper wire starts over the terminal it leaves"},
    {43, 87, Terminal, "lower terminal drawn over the lower wire's end"},
    {44, 87, Wire, "lower wire touches the lower input terminal"},
    {100, 50, Empty, "away from everything: no fill leaked"},
};

// Works on its own copy of the list and puts the shared pixels in front.
std::vector<Pixel> with(std::vector<Pixel> own) {
    own.insert(own.begin(), InputTerminals.begin(), InputTerminals.end());
    return own;
}

// Must stay below InputTerminals, which with() reads while this list is being initialised. In
// kinds 1 to 4 the shunt part is centred on dx = 128 and the upper wire meets the output terminal
// at 178; in kinds 5 and 6 both lie 25 pixels further right, at 153 and 203. Pixels just outside a
// shape pin its size: 118 to 138 makes a plate 21 wide.
const std::vector<KindCase> KindCases = {
    {"rc_low_pass",
     1,
     with({{72, 20, Wire, "wire before the resistor"},
           {73, 14, Wire, "resistor top left"},
           {98, 26, Wire, "resistor bottom right"},
           {85, 20, Empty, "resistor is open"},
           {127, 19, Terminal, "junction dot corner"},
           {128, 20, Wire, "junction dot keeps the wire in its centre"},
           {128, 22, Wire, "shunt wire below the dot"},
           {118, 50, Wire, "upper plate left end"},
           {138, 51, Wire, "upper plate right end"},
           {117, 50, Empty, "upper plate is 21 wide"},
           {128, 53, Empty, "gap between the plates"},
           {118, 56, Wire, "lower plate left end"},
           {128, 57, Wire, "shunt wire below the plates"},
           {128, 86, Terminal, "lower junction dot"},
           {128, 87, Wire, "lower junction dot's centre"},
           {177, 20, Wire, "upper wire's last own pixel"},
           {178, 20, Terminal, "output terminal drawn over the wire's end"},
           {179, 20, Empty, "upper wire stops at the output terminal"},
           {177, 87, Wire, "lower wire's last own pixel"},
           {179, 87, Empty, "lower wire stops at the output terminal"}}),
     {{13, 3, "U1"}, {13, 19, "U2=Uc"}, {10, 9, "R"}, {13, 12, "C"}}},
    {"rc_high_pass",
     2,
     with({{82, 20, Wire, "wire before the capacitor"},
           {83, 10, Wire, "left plate top"},
           {84, 30, Wire, "left plate bottom right"},
           {83, 9, Empty, "plate is 21 tall"},
           {85, 20, Empty, "no wire between the plates"},
           {87, 20, Empty, "no wire between the plates"},
           {88, 10, Wire, "right plate top"},
           {89, 30, Wire, "right plate bottom right"},
           {90, 20, Wire, "wire after the capacitor"},
           {128, 40, Wire, "shunt wire above the resistor"},
           {122, 41, Wire, "shunt resistor top left"},
           {134, 66, Wire, "shunt resistor bottom right"},
           {128, 50, Empty, "shunt resistor is open"},
           {128, 67, Wire, "shunt wire below the resistor"},
           {128, 86, Terminal, "lower junction dot"}}),
     {{13, 3, "U1"}, {13, 19, "U2=UR"}, {10, 8, "C"}, {13, 12, "R"}}},
    {"rl_low_pass",
     3,
     with({{73, 14, Wire, "inductor top left"},
           {85, 20, Wire, "inductor filled"},
           {74, 15, Wire, "inductor filled to its corner"},
           {97, 25, Wire, "inductor filled to its corner"},
           {73, 13, Empty, "fill stays inside the inductor"},
           {128, 50, Empty, "shunt resistor is open"},
           {134, 66, Wire, "shunt resistor bottom right"}}),
     {{13, 3, "U1"}, {13, 19, "U2=UR"}, {10, 9, "L"}, {13, 12, "R"}}},
    {"rl_high_pass",
     4,
     with({{85, 20, Empty, "resistor is open"},
           {128, 50, Wire, "shunt inductor filled"},
           {123, 42, Wire, "shunt inductor filled to its corner"},
           {133, 65, Wire, "shunt inductor filled to its corner"},
           {121, 50, Empty, "fill stays inside the inductor"},
           {135, 50, Empty, "fill stays inside the inductor"}}),
     {{13, 3, "U1"}, {13, 19, "U2=UL"}, {10, 9, "R"}, {13, 12, "L"}}},
    {"lc_low_pass",
     5,
     with({{62, 20, Wire, "wire before the damping resistor"},
           {63, 14, Wire, "damping resistor top left"},
           {75, 20, Empty, "damping resistor is open"},
           {88, 26, Wire, "damping resistor bottom right"},
           {100, 20, Wire, "wire between resistor and inductor"},
           {108, 14, Wire, "inductor top left"},
           {120, 20, Wire, "inductor filled"},
           {134, 20, Wire, "wire after the inductor"},
           {152, 19, Terminal, "junction dot corner"},
           {153, 20, Wire, "junction dot's centre"},
           {143, 50, Wire, "upper plate left end"},
           {163, 56, Wire, "lower plate right end"},
           {153, 53, Empty, "gap between the plates"},
           {142, 50, Empty, "plate is 21 wide"},
           {202, 20, Wire, "upper wire's last own pixel"},
           {203, 20, Terminal, "output terminal drawn over the wire's end"},
           {204, 20, Empty, "upper wire stops at the output terminal"},
           {202, 87, Wire, "lower wire's last own pixel"},
           {204, 87, Empty, "lower wire stops at the output terminal"}}),
     {{13, 3, "U1"}, {13, 22, "U2=Uc"}, {10, 7, "Rv"}, {10, 13, "L"}, {13, 15, "C"}}},
    {"lc_high_pass",
     6,
     with({{75, 20, Empty, "damping resistor is open"},
           {100, 20, Wire, "wire between resistor and capacitor"},
           {113, 10, Wire, "left plate top"},
           {114, 30, Wire, "left plate bottom right"},
           {116, 20, Empty, "no wire between the plates"},
           {118, 10, Wire, "right plate top"},
           {119, 30, Wire, "right plate bottom right"},
           {120, 20, Wire, "wire after the capacitor"},
           {147, 41, Wire, "shunt inductor top left"},
           {159, 66, Wire, "shunt inductor bottom right"},
           {153, 50, Wire, "shunt inductor filled"},
           {146, 50, Empty, "fill stays inside the inductor"},
           {160, 50, Empty, "fill stays inside the inductor"},
           {153, 86, Terminal, "lower junction dot"},
           {202, 87, Wire, "lower wire's last own pixel"}}),
     {{13, 3, "U1"}, {13, 22, "U2=UL"}, {10, 7, "Rv"}, {10, 14, "C"}, {13, 15, "L"}}},
};

// GoogleTest finds this by the argument's namespace and shows the name in place of the whole
// parameter.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class SchematicKinds : public Schematic, public testing::WithParamInterface<KindCase> {};

TEST_P(SchematicKinds, DrawsThePixelsOfItsSymbols) {
    const KindCase& c = GetParam();
    draw(c.kind, MenuKind1);
    for (const Pixel& px : c.pixels) {
        EXPECT_EQ(at(px.dx, px.dy), px.attribute)
            << px.what << " (" << px.dx << ", " << px.dy << ")";
    }
}

TEST_P(SchematicKinds, PrintsItsLabelsInOrderInTheForegroundColour) {
    const KindCase& c = GetParam();
    draw(c.kind, MenuKind1);
    const auto& log = textLog.records();
    // Stops the test on a wrong count, since the loop uses one index for both lists.
    ASSERT_EQ(log.size(), c.labels.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].kind, graphics::TextRecord::Kind::Print);
        EXPECT_EQ(log[i].rowOrY, c.labels[i].row) << c.labels[i].text;
        EXPECT_EQ(log[i].columnOrX, c.labels[i].column) << c.labels[i].text;
        EXPECT_EQ(log[i].text, c.labels[i].text);
        EXPECT_EQ(log[i].attribute, Terminal) << c.labels[i].text;
    }
}

// Callers rely on this state: the foreground is theirs to keep, and an angle other than 0 would
// turn what they draw next.
TEST_P(SchematicKinds, LeavesTheDrawColourAtTheWiresAndTheForegroundAlone) {
    draw(GetParam().kind, MenuKind1);
    EXPECT_EQ(p.draw.colour(), Wire);
    EXPECT_EQ(p.page.foreground(), Terminal);
    EXPECT_EQ(p.draw.angleDegrees(), 0);
}

// A key handler at a check point may move the pen and change the foreground colour; it must not
// get its turn between the terminal and the wires that start from the terminal's centre.
TEST_P(SchematicKinds, IsOneStepForKeyHandlers) {
    const int kind = GetParam().kind;
    draw(kind, MenuKind1);
    // A copy, not a reference, so it survives the page being opened again.
    const auto undisturbed = p.page.attributes();

    p.page.open();
    p.page.setColour(Terminal);
    int handlerRuns = 0;
    bool inHandler = false; // the handler's own drawing reaches check points too
    // Moves the pen far away and changes the foreground, so a terminal, wire or label drawn after
    // a turn in mid-schematic would land elsewhere or in colour 3.
    p.page.setCheckPointHook([&] {
        if (inHandler) {
            return;
        }
        inHandler = true;
        ++handlerRuns;
        p.page.setPen({600, 20});
        p.page.setColour(3);
        inHandler = false;
    });
    drawSchematic(
        p, kindOf(kind),
        {MenuKind1.originX, MenuKind1.originY, MenuKind1.labelRow, MenuKind1.labelColumn});
    // One turn for the whole schematic; a count of 0 would mean that the comparison below proves
    // nothing about handlers.
    EXPECT_EQ(handlerRuns, 1);
    EXPECT_TRUE(p.page.attributes() == undisturbed);
}

INSTANTIATE_TEST_SUITE_P(Results, SchematicKinds, testing::ValuesIn(KindCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Schematic, KindsOutsideOneToSixDrawNothing) {
    // The four attempts share one page, so a single look at the end covers them.
    for (const int kind : {0, 7, -1, 1000}) {
        draw(kind, MenuKind1);
    }
    for (const std::uint8_t a : p.page.attributes()) {
        ASSERT_EQ(a, 0);
    }
    EXPECT_TRUE(textLog.records().empty());
    // Still the colour from before the calls, which shows that the kind is turned down before the
    // wire colour is set.
    EXPECT_EQ(p.draw.colour(), 15);
}

TEST_F(Schematic, UnusablePlacementDrawsNothing) {
    const float nan = std::nanf("");
    // Not a number, infinite, and too large for a pixel position. The third has a usable origin
    // and only its label row is bad, yet no wire may appear: the placement counts as a whole.
    for (const Place at : {Place{nan, 146, 13, 3}, Place{-18, INFINITY, 13, 3},
                           Place{-18, 146, nan, 3}, Place{1e30F, 146, 13, 3}}) {
        draw(1, at);
    }
    for (const std::uint8_t a : p.page.attributes()) {
        ASSERT_EQ(a, 0);
    }
    EXPECT_TRUE(textLog.records().empty());
}

// Every placement the program uses, with the kinds drawn there.
struct PlacementCase {
    const char* name;
    // Both ends are included; these kinds share the placement.
    int firstKind, lastKind;
    Place at;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class SchematicPlacements : public Schematic, public testing::WithParamInterface<PlacementCase> {
  protected:
    struct Drawing {
        // Holds copies, because the second drawing of a pair opens the same page again.
        std::array<std::uint8_t, graphics::PageWidth * graphics::PageHeight> pixels;
        std::vector<graphics::TextRecord> text;
    };
    Drawing drawFresh(int kind, Place at) {
        // Opening the page clears pixels and log, and the reset drops the wire colour left by the
        // drawing before, so both drawings of a pair start alike.
        p.page.open();
        p.draw.reset();
        draw(kind, at);
        return {p.page.attributes(), textLog.records()};
    }
};

// The same schematic moved by whole cells into the middle of the page cannot be clipped there;
// at the program's placement it must then be the same picture, pixel for pixel, and every label
// in its cell.
TEST_P(SchematicPlacements, NothingFallsOffThePage) {
    const PlacementCase& c = GetParam();
    // For the origin (-18, 146), 218 / 8 = 27.25 gives 27 cells right and 4 / 16 = 0.25 gives 0
    // down, so the copy stands at (198, 146) with its labels in column 30. Whole cells keep wires
    // and labels in the same relation.
    const int cellsRight = static_cast<int>(std::lround((200.0F - c.at.originX) / 8.0F));
    const int cellsDown = static_cast<int>(std::lround((150.0F - c.at.originY) / 16.0F));
    const Place middle{c.at.originX + 8.0F * static_cast<float>(cellsRight),
                       c.at.originY + 16.0F * static_cast<float>(cellsDown),
                       c.at.labelRow + static_cast<float>(cellsDown),
                       c.at.labelColumn + static_cast<float>(cellsRight)};
    for (int kind = c.firstKind; kind <= c.lastKind; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const Drawing placed = drawFresh(kind, c.at);
        const Drawing moved = drawFresh(kind, middle);
        int drawn = 0;
        int mismatched = 0;
        for (int y = 0; y < graphics::PageHeight; ++y) {
            for (int x = 0; x < graphics::PageWidth; ++x) {
                const std::uint8_t m =
                    moved.pixels[static_cast<std::size_t>(y * graphics::PageWidth + x)];
                // Compares from the moved copy's side: what it has set must be found at the
                // program's placement, and its blank pixels are skipped.
                if (m == 0) {
                    continue;
                }
                ++drawn;
                const int px = x - 8 * cellsRight;
                const int py = y - 16 * cellsDown;
                // Maps back to the program's placement. A position off the page counts as a
                // mismatch and is ruled out before it can serve as an index.
                const bool onPage =
                    px >= 0 && py >= 0 && px < graphics::PageWidth && py < graphics::PageHeight;
                if (!onPage ||
                    placed.pixels[static_cast<std::size_t>(py * graphics::PageWidth + px)] != m) {
                    ++mismatched;
                }
            }
        }
        // Without a lower bound, two empty pages would give no mismatch and pass.
        EXPECT_GT(drawn, 500);
        EXPECT_EQ(mismatched, 0);
        ASSERT_EQ(placed.text.size(), moved.text.size());
        for (std::size_t i = 0; i < placed.text.size(); ++i) {
            // Labels are compared in cells, so one that wrapped or was pushed aside at the page's
            // edge is noticed.
            EXPECT_EQ(placed.text[i].rowOrY + cellsDown, moved.text[i].rowOrY);
            EXPECT_EQ(placed.text[i].columnOrX + cellsRight, moved.text[i].columnOrX);
        }
    }
}

// Origins may be negative, as a schematic's leftmost pixel lies 37 to the right: -18 + 37 = 19.
// The columns 59, 5, 56 and 4 of the result placements are the ones the result screen's tests look
// for.
INSTANTIATE_TEST_SUITE_P(
    Results, SchematicPlacements,
    testing::Values(PlacementCase{"menu_rc_low_pass", 1, 1, {-18, 146, 13, 3}},
                    PlacementCase{"menu_rc_high_pass", 2, 2, {-18, 243, 19, 3}},
                    PlacementCase{"menu_rl_low_pass", 3, 3, {190, 146, 13, 29}},
                    PlacementCase{"menu_rl_high_pass", 4, 4, {190, 243, 19, 29}},
                    PlacementCase{"menu_lc_low_pass", 5, 5, {398, 146, 13, 55}},
                    PlacementCase{"menu_lc_high_pass", 6, 6, {398, 243, 19, 55}},
                    PlacementCase{"dialog_rc_rl", 1, 4, {360, 178, 15, 50}},
                    PlacementCase{"dialog_lc", 5, 6, {360, 162, 14, 50}},
                    PlacementCase{"result_rc_rl_low_fg", 1, 4, {429, 178, 15, 59}},
                    PlacementCase{"result_rc_rl_high_fg", 1, 4, {-3, 178, 15, 5}},
                    PlacementCase{"result_lc_low_fg", 5, 6, {408, 178, 15, 56}},
                    PlacementCase{"result_lc_high_fg", 5, 6, {-11, 178, 15, 4}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace results
