#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "circuits/WienModel.h"
#include "graphics/Fonts.h"
#include "graphics/SafeRound.h"
#include "graphics/TextAdvance.h"
#include "platform/headless/HeadlessBackend.h"
#include "png/PngEncoder.h"
#include "shell/ColourSchemes.h"
#include "shot/NewFile.h"
#include "state/ColourSlots.h"
#include "state/Program.h"
#include "tests/TextHistory.h"
#include "wien/WienBode.h"
#include "wien/WienFormats.h"
#include "wien/WienSection.h"
#include "wien/WienStepping.h"

namespace wien {

using circuits::WienValues;
namespace {

using graphics::TextRecord;
namespace slot = state::slot;

class WienBode : public testing::Test {
  protected:
    WienBode() {
        shell::applyColourScheme(p, shell::ColourScheme::WhiteBackground);
        p.page.open();
        p.page.setColour(p.colour(slot::MainText), p.colour(slot::Background));
        p.page.clearScreen();
        setWienDefaults(p);
    }

    // The section's first drawing of the diagram.
    bool firstDrawing() {
        drawWienBodeLabels(p);
        plotWienCurves(p);
        return markWienResonance(p);
    }
    // The pass after every key press.
    bool redrawPass() {
        clearWienPlot(p);
        drawWienBodeGrid(p);
        plotWienCurves(p);
        return markWienResonance(p);
    }

    int at(int x, int y) const { return p.page.attribute(x, y); }
    int attributeOf(int slotNumber) const { return p.colour(slotNumber) & 15; }
    int frame() const { return attributeOf(slot::MainText); }
    int amplitude() const { return attributeOf(slot::Formulas); }
    int phase() const { return attributeOf(slot::ExplainCurves); }
    int mark() const { return attributeOf(slot::SecondaryText); }

    int countInColumn(int x, int y1, int y2, int attribute) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y) {
            n += at(x, y) == attribute ? 1 : 0;
        }
        return n;
    }

    bool drewText(int y, int x, int slotNumber, int font, int mode, std::string_view text) const {
        return std::ranges::any_of(texts.records(), [&](const TextRecord& r) {
            return r.kind == TextRecord::Kind::Text && r.rowOrY == y && r.columnOrX == x &&
                   r.attribute == attributeOf(slotNumber) && r.font == font && r.mode == mode &&
                   r.text == text;
        });
    }

    void savePng(const std::string& name) const {
        const std::filesystem::path dir = std::filesystem::path(BODELAB_BINARY_DIR) / "wien-shots";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(shot::writeNewFile(dir / (name + ".png"), png::encodePage(p.canvas)));
    }

    platform::HeadlessBackend backend;
    state::Program p{backend};
    // Every text of the run, repeats included: a pass writes over the texts of the one before.
    tests::TextHistory texts{p.page};
};

TEST_F(WienBode, DefaultsMarkFoWithItsTextAndU2) {
    EXPECT_FALSE(firstDrawing());
    savePng("default");
    // fo = 1591 Hz lies at x = 346.5: a dashed line from y 303 to 451, only in column 347.
    EXPECT_GE(countInColumn(347, 306, 451, mark()), 100);
    EXPECT_EQ(countInColumn(346, 306, 451, mark()), 0);
    EXPECT_EQ(countInColumn(348, 306, 451, mark()), 0);
    EXPECT_TRUE(drewText(293, 335, slot::SecondaryText, 35, 0, "fo= 1.59kHz"));
    EXPECT_TRUE(drewText(180, 552, slot::Formulas, 35, 0, "= 8.0Vss"));
    EXPECT_FALSE(std::ranges::any_of(
        texts.records(), [](const TextRecord& r) { return r.text == "Uges kleiner wählen !"; }));
    // The value fields, written after the curves.
    EXPECT_TRUE(drewText(223, 518, slot::MainText, 32, 1, "10kΩ"));
    EXPECT_TRUE(drewText(233, 518, slot::MainText, 32, 1, "10nF"));
    EXPECT_TRUE(drewText(223, 597, slot::MainText, 32, 1, "10kΩ"));
    EXPECT_TRUE(drewText(233, 597, slot::MainText, 32, 1, "10nF"));
    EXPECT_TRUE(drewText(120, 468, slot::Formulas, 35, 0, "24.0Vss"));
}

// The curves before the fo mark covers column 347.
TEST_F(WienBode, DefaultCurvesPeakAtEightVoltsAndCrossZeroDegreesAtFo) {
    drawWienBodeLabels(p);
    plotWienCurves(p);
    int peakY = 480;
    for (int x = 17; x <= 612; ++x) {
        for (int y = 293; y <= 451; ++y) {
            if (at(x, y) == amplitude()) {
                peakY = std::min(peakY, y);
            }
            // Phase above the zero line left of fo, below it right of fo.
            if (at(x, y) == phase() && x < 340) {
                EXPECT_LE(y, 377) << "x " << x;
            }
            if (at(x, y) == phase() && x > 354) {
                EXPECT_GE(y, 377) << "x " << x;
            }
        }
    }
    EXPECT_EQ(peakY, 353);
    EXPECT_EQ(at(347, 353), amplitude());
    EXPECT_EQ(at(347, 377), phase());
    // 10 Hz: 447.2 and 305.9; 100 kHz: 444.4 and 446.8, on the frame's left and right edges.
    EXPECT_EQ(at(17, 447), amplitude());
    EXPECT_EQ(at(17, 306), phase());
    EXPECT_EQ(at(616, 444), amplitude());
    EXPECT_EQ(at(616, 447), phase());
}

TEST_F(WienBode, GridStandsAtTheDecadesAndTheScaleTextsAroundIt) {
    drawWienBodeLabels(p);
    std::set<int> verticals;
    for (int k = 0; k < 4; ++k) {
        for (int n = 1; n <= 10; ++n) {
            verticals.insert(
                graphics::roundHalfEven(17.0 + 65.0 * std::log(n * std::pow(10, k))).value());
        }
    }
    ASSERT_EQ(verticals.size(), 37U);
    for (int x = 18; x < 616; ++x) {
        const int inked = countInColumn(x, 306, 448, frame());
        if (verticals.contains(x)) {
            EXPECT_GE(inked, 70) << "dotted vertical at x " << x;
        } else {
            // The dotted horizontals set the odd columns from x = 17 on; the zero line all.
            EXPECT_EQ(inked, x % 2 == 1 ? 11 : 1) << "only the horizontals at x " << x;
        }
    }
    // Solid frame and zero line, every other pixel of a dotted horizontal.
    for (int x = 17; x <= 616; ++x) {
        EXPECT_EQ(at(x, 305), frame());
        EXPECT_EQ(at(x, 377), frame());
        EXPECT_EQ(at(x, 449), frame());
    }
    int dotted = 0;
    for (int x = 17; x <= 616; ++x) {
        dotted += at(x, 317) == frame() ? 1 : 0;
    }
    EXPECT_NEAR(dotted, 300, 20);
    EXPECT_TRUE(drewText(302, 4, slot::Formulas, 32, 1, "12"));
    EXPECT_TRUE(drewText(446, 9, slot::Formulas, 32, 1, "0"));
    EXPECT_TRUE(drewText(294, 613, slot::ExplainCurves, 32, 0, "phiU2"));
    EXPECT_TRUE(drewText(314, 619, slot::ExplainCurves, 32, 0, "in °"));
    EXPECT_TRUE(drewText(446, 618, slot::ExplainCurves, 32, 1, "-90"));
    EXPECT_TRUE(drewText(451, 605, slot::MainText, 35, 0, "100k"));
    EXPECT_TRUE(drewText(451, 540, slot::MainText, 35, 0, "f/Hz"));
    EXPECT_TRUE(drewText(453, 530, slot::MainText, 32, 0, "→"));
}

// Uges stepped up from 24 Vss: U2 at fo is Uges / 3, warned above 12 and the end above 13.
TEST_F(WienBode, WarningFrom36Point1AndLimitFrom39Point1Vss) {
    std::string firstWarned, firstLimited;
    for (int press = 0; press < 200 && firstLimited.empty(); ++press) {
        voltageUp(p.wien.Uges);
        const float U2 = u2AtResonance(p.wien, wienResonance(p.wien));
        if (firstWarned.empty() && U2 > 12) {
            firstWarned = formatVoltage(p.wien.Uges);
            EXPECT_FALSE(redrawPass());
            EXPECT_TRUE(drewText(293, 17, slot::SecondaryText, 31, 0, "Uges kleiner wählen !"));
            savePng("warning");
        }
        if (U2 > 13) {
            firstLimited = formatVoltage(p.wien.Uges);
            EXPECT_TRUE(redrawPass());
        }
    }
    EXPECT_EQ(firstWarned, "36.1Vss");
    EXPECT_EQ(firstLimited, "39.1Vss");
}

// A pass clears everything the one before drew inside the frame and above it up to y = 293:
// the fo text and line, the warning, the curves up to their last columns at 100 kHz.
TEST_F(WienBode, RedrawPassLeavesNothingOfThePreviousValues) {
    firstDrawing();
    redrawPass(); // the cleared areas now hold slot 5, as after every pass
    const auto fresh = p.page.attributes();
    p.wien = {4700, 4.7E-8F, 22000, 3.3E-9F, 12};
    redrawPass();
    p.wien = {1000, 1E-9F, 1000, 1.1E-9F, 38}; // fo near 100 kHz, warned
    redrawPass();
    p.wien = {2, 1E-10F, 1E7F, 1E-4F, 0}; // fo far below the axis
    redrawPass();
    setWienDefaults(p);
    redrawPass();
    for (int y = 0; y < graphics::PageHeight; ++y) {
        for (int x = 0; x < graphics::PageWidth; ++x) {
            EXPECT_EQ(at(x, y), fresh[static_cast<std::size_t>(y * graphics::PageWidth + x)])
                << "x " << x << " y " << y;
        }
    }
}

// A value text wider than its field ("%150.0Vss", values set past what the entry takes) is
// taken away whole by the next pass: no "ss" stays after the shorter " 24.0Vss".
TEST_F(WienBode, AValueTextWiderThanItsFieldLeavesNothingBehind) {
    firstDrawing();
    p.wien.Uges = 150;
    p.wien.R1 = 1E6F; // U2 at fo small enough for the section to go on
    redrawPass();
    int wide = 0;
    for (int y = 120; y <= 132; ++y) {
        for (int x = 506; x <= 530; ++x) {
            wide += at(x, y) == amplitude() ? 1 : 0;
        }
    }
    ASSERT_GT(wide, 0) << "the text reached past the field";
    setWienDefaults(p);
    redrawPass();
    for (int y = 120; y <= 132; ++y) {
        for (int x = 506; x <= 530; ++x) {
            EXPECT_NE(at(x, y), amplitude()) << "x " << x << " y " << y;
        }
    }
}

struct MarkCase {
    const char* name;
    float fo;
    bool line;
    int textX; // -1: at the right edge of the cleared area, a blank before "phiU2"
    const char* text;
};

class WienFoMark : public testing::TestWithParam<MarkCase> {};

TEST_P(WienFoMark, TextStaysInTheClearedAreaAndTheLineOnTheAxis) {
    const MarkCase& c = GetParam();
    const WienResonanceMark m = wienResonanceMark(c.fo);
    EXPECT_EQ(m.lineX.has_value(), c.line);
    EXPECT_EQ(m.text, c.text);
    int width = 0;
    for (const char ch : m.text) { // ASCII only
        width += graphics::pixelFont(35)->widths[static_cast<unsigned char>(ch)];
    }
    if (c.textX >= 0) {
        EXPECT_EQ(m.textX, c.textX);
    } else {
        EXPECT_EQ(m.textX + width - 1, 612 - 3) << "a blank before phiU2";
    }
    EXPECT_GE(m.textX, 17);
    EXPECT_LE(m.textX + width - 1, 612);
}

INSTANTIATE_TEST_SUITE_P(
    Wien, WienFoMark,
    testing::Values(MarkCase{"defaults", 1591, true, 335, "fo= 1.59kHz"},
                    MarkCase{"below_a_kilohertz", 723, true, 283, "fo=723Hz"},
                    MarkCase{"axis_start_text_moved_right", 10, true, 17, "fo= 10Hz"},
                    MarkCase{"axis_end_text_moved_left", 100000, true, -1, "fo=100.0kHz"},
                    MarkCase{"below_the_axis", 7, false, 17, "fo=  7Hz"},
                    MarkCase{"rounded_down_to_zero", 0, false, 17, "fo=  0Hz"},
                    MarkCase{"above_the_axis", 159154, false, -1, "fo=159.2kHz"}),
    [](const auto& row) { return std::string(row.param.name); });

// The warning stands at the plot area's left end unless the fo text is there; then it ends a
// blank before the phase scale's "phiU2" at the right.
TEST(WienWarningPlace, ClearOfTheFoText) {
    const struct {
        float fo;
        int warningX;
    } cases[] = {{1591, 17}, {723, 17}, {300, 17}, {72, 485}, {10, 485}, {0, 485}, {159154, 17}};
    const int warningWidth = 124; // "Uges kleiner wählen !", font 31
    for (const auto& c : cases) {
        const WienResonanceMark m = wienResonanceMark(c.fo);
        EXPECT_EQ(m.warningX, c.warningX) << c.fo;
        const bool apart = m.warningX + warningWidth <= m.textX ||
                           m.textX + graphics::textAdvance(35, 0, m.text) <= m.warningX;
        EXPECT_TRUE(apart) << c.fo;
    }
}

// What the stepping keys reach, and typed values whose fo leaves the axis: every pass draws
// finite texts inside the page and never reaches the limit by accident.
TEST_F(WienBode, ExtremeValuesDrawWithoutFault) {
    const struct {
        const char* name;
        WienValues v;
        const char* foText;
    } cases[] = {
        {"smallest_by_stepping", {1, 1E-10F, 1, 1E-10F, 24}, "fo= 1.59GHz"},
        {"ten_megohm", {1E7F, 1E-10F, 1E7F, 1E-10F, 24}, "fo=159Hz"},
        {"no_voltage", {10000, 1E-8F, 10000, 1E-8F, 0}, "fo= 1.59kHz"},
        {"fo_below_one_hertz", {1E6F, 1E-5F, 1E6F, 1E-5F, 24}, "fo=  0Hz"},
        {"largest_typed", {1E12F, 1E3F, 1E12F, 1E3F, 1E6F}, "fo=  0Hz"},
        {"smallest_typed", {1E-3F, 1E-15F, 1E-3F, 1E-15F, 1}, nullptr},
    };
    firstDrawing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.wien = c.v;
        const float U2 = u2AtResonance(p.wien, wienResonance(p.wien));
        EXPECT_TRUE(std::isfinite(U2));
        EXPECT_EQ(redrawPass(), U2 > 13);
        for (const TextRecord& r : texts.records()) {
            EXPECT_EQ(r.text.find("NaN"), std::string::npos) << r.text;
            EXPECT_EQ(r.text.find("Inf"), std::string::npos) << r.text;
        }
        if (c.foText != nullptr) {
            EXPECT_TRUE(std::ranges::any_of(texts.records(), [&](const TextRecord& r) {
                return r.rowOrY == 293 && r.text == c.foText;
            }));
        }
    }
}

} // namespace
} // namespace wien
