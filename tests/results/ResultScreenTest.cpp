/*
 * Draws the result screen on a headless page, then reads back pixel attributes and the log of
 * texts. The fixture gives the parts of the picture different attributes, so a pixel shows which
 * part drew it. Tests put values into p.lastCase, pick the kind through caseOf and call the
 * drawing functions singly or through drawAll. Expected positions are worked out from x = 20 + 65
 * ln(f / 10) and y = 280 - 17.5 U. The last tests run showResultScreen with keys scripted on the
 * backend's clock or at its check points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "circuits/FilterResponse.h"
#include "circuits/Pi.h"
#include "graphics/Cp437.h"
#include "graphics/SafeRound.h"
#include "platform/Ticks.h"
#include "platform/headless/HeadlessBackend.h"
#include "results/BodeFrame.h"
#include "results/ResponseCurves.h"
#include "results/ResultMarks.h"
#include "results/ResultScreen.h"
#include "state/Program.h"
#include "tests/FilterKindOf.h"
#include "tests/TextLogOn.h"
#include "tests/results/DividerReference.h"

namespace results {
namespace {

using graphics::TextRecord;

// Rounds to the nearest pixel with ties going to the even one, so 156.26 gives 156. value() counts
// on a result, so pass finite numbers of page size.
int px(double v) {
    return graphics::roundHalfEven(v).value();
}

// Every role its own attribute, so a pixel tells who drew it.
constexpr int Frame = 7, Panel = 1, Amplitude = 14, Phase = 10, Cutoff = 12, UgMark = 11,
              Resonance = 13, Wires = 15, PixelText = 9;

class ResultScreen : public testing::Test {
  protected:
    ResultScreen() {
        namespace slot = state::slot;
        p.colours[slot::ResultFrame] = Frame;
        p.colours[slot::ResultBackground] = Panel;
        p.colours[slot::AmplitudeCurve] = Amplitude;
        p.colours[slot::PhaseCurve] = Phase;
        p.colours[slot::CutoffMark] = Cutoff;
        p.colours[8] = UgMark;
        p.colours[slot::ResonanceMark] = Resonance;
        p.colours[slot::Wires] = Wires;
        p.colours[slot::PhaseScaleText] = PixelText;
        p.versionText = "Tolv 03/06";
    }

    // 1 kohm, 100 nF, 10 V as the RC dialog leaves them: fg = 1591.55 Hz.
    void rcLowPass() {
        p.lastCase.texts.rText = "1", p.lastCase.texts.rPrefix = "k";
        p.lastCase.texts.cText = "100", p.lastCase.texts.cPrefix = "n";
        setValues(1000, 0, 100e-9F, 10);
        p.lastCase.fg = 1.0F / (2.0F * circuits::PI * p.lastCase.R * p.lastCase.C);
    }

    // Leaves fg, fres, the kind and the texts as they were. A test can therefore pair a cutoff
    // with components that would not produce it, but must set fg itself.
    void setValues(float R, float L, float C, float U1) {
        p.lastCase.R = R, p.lastCase.L = L, p.lastCase.C = C;
        p.lastCase.U1 = U1;
    }

    // The program's last case, of filter kind 1 to 6.
    const state::FilterCase& caseOf(int kind) {
        // Writes the kind into the shared case and returns a reference to it, so values set
        // beforehand are the ones drawn and the kind stays set afterwards.
        p.lastCase.kind = kindOf(kind);
        return p.lastCase;
    }

    // Where lines cross, the later part wins the pixel. The mark tests need the marks last, as
    // they expect dash and dot patterns that no curve interrupts.
    void drawAll(int kind) {
        drawBodeFrame(p, caseOf(kind));
        drawResultSummary(p, caseOf(kind));
        drawResponseCurves(p, caseOf(kind));
        drawResultMarks(p, caseOf(kind));
    }

    // Gives the columns of row y that have this colour. The default range runs from the frame's
    // left edge to its right edge, which keeps scale texts left of it out.
    std::set<int> xsInRow(int y, int colour, int x0 = 20, int x1 = 639) const {
        std::set<int> xs;
        for (int x = x0; x <= x1; ++x) {
            if (p.page.attribute(x, y) == colour) {
                xs.insert(x);
            }
        }
        return xs;
    }

    // Wants a match in row, column, attribute and whole text. A label printed in two pieces, such
    // as "Ug =       V" and " 7.07", has to be looked up twice.
    bool printed(int row, int column, int attribute, const std::string& text) const {
        for (const TextRecord& r : textLog.records()) {
            if (r.kind == TextRecord::Kind::Print && r.rowOrY == row && r.columnOrX == column &&
                r.attribute == attribute && r.text == text) {
                return true;
            }
        }
        return false;
    }

    const TextRecord* pixelText(const std::string& text) const {
        for (const TextRecord& r : textLog.records()) {
            if (r.kind == TextRecord::Kind::Text && r.text == text) {
                return &r;
            }
        }
        return nullptr;
    }

    // The order matters: p is built on backend and textLog on p.page, and destruction runs the
    // other way round.
    platform::HeadlessBackend backend;
    state::Program p{backend};
    tests::TextLogOn textLog{p.page};
};

// The 37 distinct x of the 40 verticals, worked out in double precision.
std::set<int> decadeLineXs() {
    std::set<int> xs;
    for (int k = 0; k < 4; ++k) {
        // n = 10 of one decade is n = 1 of the next: k = 0, n = 10 and k = 1, n = 1 both give 20 +
        // 65 ln 10 = 169.67, so 170. The set merges three such pairs.
        for (int n = 1; n <= 10; ++n) {
            xs.insert(px(20.0 + 65.0 * std::log(n * std::pow(10.0, k))));
        }
    }
    return xs;
}

TEST_F(ResultScreen, FrameGridIsDottedAtTheLogarithmicPositions) {
    p.lastCase.fg = 500;
    drawBodeFrame(p, caseOf(1));
    std::set<int> verticals = decadeLineXs();
    ASSERT_EQ(verticals.size(), 37U);
    verticals.insert(639);
    // Vertical dots start at the lower end: even rows above, odd rows below.
    EXPECT_EQ(xsInRow(100, Frame), verticals);
    EXPECT_EQ(xsInRow(101, Frame), (std::set<int>{20, 639}));
    EXPECT_EQ(xsInRow(401, Frame), verticals);
    EXPECT_EQ(xsInRow(400, Frame), (std::set<int>{20, 639}));

    // Horizontal dots from x = 20; the ones on the frame edge and the zero line stay solid.
    std::set<int> evenXs{639};
    for (int x = 20; x < 639; x += 2) {
        evenXs.insert(x);
    }
    // Row 35 stands for 14 V, 280 - 17.5 * 14. It is odd, and the upper verticals have their dots
    // in even rows, so they add nothing here.
    EXPECT_EQ(xsInRow(35, Frame), evenXs);
    // In the phase diagram both run through odd rows and meet.
    std::set<int> phaseRow = evenXs;
    phaseRow.insert(verticals.begin(), verticals.end());
    EXPECT_EQ(xsInRow(451, Frame), phaseRow);
    // A solid line has 639 - 20 + 1 = 620 pixels: the zero lines at 280 and 391 and the lower edge
    // at 463.
    EXPECT_EQ(xsInRow(280, Frame).size(), 620U);
    EXPECT_EQ(xsInRow(391, Frame).size(), 620U);
    EXPECT_EQ(xsInRow(463, Frame).size(), 620U);

    EXPECT_EQ(p.page.foreground(), Frame);
    EXPECT_EQ(p.page.backgroundEga(), Panel);
}

// Every text of the frame in drawing order, as "row column text" or "y x font text".
std::vector<std::string> frameTexts(const std::vector<TextRecord>& log) {
    std::vector<std::string> texts;
    for (const TextRecord& r : log) {
        // A blank at the start of a text shows as a second space, so "4 1  V" means " V" at row 4,
        // column 1.
        std::string t = std::to_string(r.rowOrY) + " " + std::to_string(r.columnOrX) + " ";
        if (r.kind == TextRecord::Kind::Text) {
            t += std::to_string(r.font) + " ";
        }
        texts.push_back(t + r.text);
    }
    return texts;
}

TEST_F(ResultScreen, FrameScaleTextsUseTheLetterOAndMatchTheKind) {
    const std::vector<std::string> axes = {
        "1 1 ↑",     "2 1 U2",   "3 1 14",    "4 1  V",     "5 1 12",     "7 1 1O",
        "10 1  8",   "12 1  6",  "14 1  4",   "16 1  2",    "18 1  O",    "19 3 1O",
        "19 21 1OO", "19 40 1k", "19 59 1Ok", "19 77 1OOk", "19 72 f/Hz", "19 69 ─→"};
    const std::vector<std::string> quarterTurn = {"21 1 90", "22 1  +", "23 1 45", "24 2 Φ",
                                                  "25 1  0", "27 1 45", "28 1  -", "29 1 90"};
    const std::vector<std::string> halfTurn = {"316 1 32 180°", "334 8 32 Φ",   "352 1 32 90°",
                                               "370 8 32 +",    "388 6 32 0°",  "406 8 32 -",
                                               "426 1 32 90°",  "460 1 32 180°"};
    // One case has the caption on the right and a phase scale in text cells, the other the caption
    // on the left and a scale in pixel texts.
    const struct {
        int kind;
        float fg;
        const char* caption;
        const std::vector<std::string>& phaseScale;
    } cases[] = {{2, 1000.0F, "442 465 32 Φ=Phasenverschiebung U2/U1", quarterTurn},
                 {6, 1000.5F, "442 25 32 Φ=Phasenverschiebung U2/U1", halfTurn}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Opening the page also starts a new log; otherwise the second comparison would find the
        // first frame's texts before its own.
        p.page.open();
        p.lastCase.fg = c.fg;
        drawBodeFrame(p, caseOf(c.kind));
        std::vector<std::string> want = axes;
        want.push_back(c.caption);
        want.insert(want.end(), c.phaseScale.begin(), c.phaseScale.end());
        EXPECT_EQ(frameTexts(textLog.records()), want);
        for (const TextRecord& r : textLog.records()) {
            EXPECT_EQ(r.attribute, r.kind == TextRecord::Kind::Text ? PixelText : Frame) << r.text;
            if (r.kind == TextRecord::Kind::Text) {
                EXPECT_EQ(r.mode, 1) << r.text;
            }
        }
    }
    p.page.open();
    drawBodeFrame(p, caseOf(1));
    EXPECT_EQ(p.page.cursorRow(), 29) << "rows 28 and 29 are printed without a line end";
}

// The side changes just above 1000 Hz: 1000.0 still gives the right half, 1000.1 the left. The
// wider LC schematic has its own label columns, 56 and 4 against 59 and 5.
TEST_F(ResultScreen, CaptionAndSchematicGoToTheHalfAwayFromTheCutoff) {
    const struct {
        int kind;
        float fg;
        bool right;
        int labelColumn;
    } cases[] = {{1, 999.0F, true, 59},
                 {3, 1000.0F, true, 59},
                 {2, 1000.1F, false, 5},
                 {5, 1000.0F, true, 56},
                 {6, 100000.0F, false, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " fg " << c.fg);
        p.page.open();
        setValues(1000, 0.1F, 100e-9F, 10);
        p.lastCase.fg = c.fg;
        drawBodeFrame(p, caseOf(c.kind));
        drawResultSummary(p, caseOf(c.kind));
        const TextRecord* caption = pixelText("Φ=Phasenverschiebung U2/U1");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->columnOrX, c.right ? 465 : 25);
        EXPECT_TRUE(printed(15, c.labelColumn, Wires, "U1"));
        // The panel hides the grid on the schematic's side only (x = 65 and 619 are verticals).
        EXPECT_EQ(p.page.attribute(619, 200), c.right ? Panel : Frame);
        EXPECT_EQ(p.page.attribute(65, 200), c.right ? Frame : Panel);
    }
}

TEST_F(ResultScreen, RcLowPassMarksCrossAtTheCutoff) {
    rcLowPass();
    drawAll(1);
    const int markX = px(frequencyToX(1591.55F));
    ASSERT_EQ(markX, 350);
    // Dashes of two from the lower end; the Ug line crosses at y = 156.
    for (int y = 17; y <= 463; ++y) {
        // Rows 463 and 462 are set, 461 and 460 are not, and so on upwards. Row 156 belongs to the
        // Ug line, which has a dot at the even column 350.
        if (y != 156) {
            EXPECT_EQ(p.page.attribute(markX, y) == Cutoff, (463 - y) % 4 < 2) << y;
        }
    }
    EXPECT_NE(p.page.attribute(markX, 16), Cutoff);
    EXPECT_NE(p.page.attribute(markX, 464), Cutoff);
    // The frequency is cut, not rounded: 1591.55 is shown as 1591.
    EXPECT_TRUE(printed(30, 41, Cutoff, "fg = 1591 Hz"));

    // Ug = 7.07 V at y = 280 - 123.74; dotted from x = 20, up to the label in row 10.
    std::set<int> dots;
    for (int x = 20; x <= 535; x += 2) {
        dots.insert(x);
    }
    // The scan stops at 535 because the label's column 68 begins at pixel (68 - 1) * 8 = 536.
    EXPECT_EQ(xsInRow(156, UgMark, 20, 535), dots);
    EXPECT_TRUE(printed(10, 68, UgMark, "Ug =       V"));
    EXPECT_TRUE(printed(10, 74, UgMark, " 7.07"));

    EXPECT_TRUE(printed(1, 7, Wires, " RC-Tiefpass : R = 1 kΩ   ,  C = 100 nF ,  U1 =  10 V"));
}

TEST_F(ResultScreen, RcLowPassCurvesPassTheMarksAtHalfPowerAndMinus45Degrees) {
    rcLowPass();
    // Summary and marks are left out, because a mark over column 350 would hide the curve pixels
    // looked for below.
    drawBodeFrame(p, caseOf(1));
    drawResponseCurves(p, caseOf(1));
    // The 1600 Hz point falls into the mark's column.
    const auto near = [&](int x, double y, int colour) {
        // One row of play, since the point drawn belongs to 1600 Hz, slightly beyond the cutoff,
        // where the phase is about 45.15° and not 45°.
        const int row = px(y);
        return p.page.attribute(x, row - 1) == colour || p.page.attribute(x, row) == colour ||
               p.page.attribute(x, row + 1) == colour;
    };
    EXPECT_TRUE(near(350, 280.0 - 175.0 / std::sqrt(2.0), Amplitude));
    EXPECT_TRUE(near(350, 391.0 + 0.8 * 45.0, Phase));
}

TEST_F(ResultScreen, LabelsAtTheEdgesStayOnThePage) {
    rcLowPass();
    // Has to follow rcLowPass, which computes fg. At 100 kHz the mark stands at x = 619, and the
    // 14 characters of its label must begin at column 67 to end at 80.
    p.lastCase.fg = 100000;
    setValues(1000, 0, 100e-9F, 25); // Ug line above the frame
    drawAll(1);
    EXPECT_TRUE(printed(30, 67, Cutoff, "fg = 100000 Hz"));
    EXPECT_TRUE(printed(1, 68, UgMark, "Ug =       V"));

    p.page.open();
    p.lastCase.fg = 5;
    setValues(1000, 0, 100e-9F, -9);
    drawAll(1);
    EXPECT_TRUE(printed(30, 1, Cutoff, "fg = 5 Hz"));
    EXPECT_TRUE(printed(29, 68, UgMark, "Ug =       V"));
    EXPECT_EQ(p.page.cursorRow(), 30);

    // 1 mH and 10 pF resonate at 1.59 MHz: seven digits and a Ug of four end at column 80
    // instead of wrapping onto the next row.
    p.page.open();
    // R is the square root of 2 L / C, and 2000 / √2 = 1414.21 is the Ug expected below. Both
    // frequency labels have 15 characters, so column 66 is the last that holds them.
    setValues(14142.14F, 1e-3F, 10e-12F, 2000);
    p.lastCase.fg = 1591524;
    p.lastCase.fres = 1591549;
    drawAll(5);
    EXPECT_TRUE(printed(30, 66, Cutoff, "fg = 1591524 Hz"));
    EXPECT_TRUE(printed(2, 66, Resonance, "fr = 1591549 Hz"));
    // 1414.21 does not fit the five places that " 7.07" takes and gets a leading %. The eight
    // characters start at column 73 instead of 74, to end at 80.
    EXPECT_TRUE(printed(1, 73, UgMark, "%1414.21"));
    for (int x = 0; x < 8; ++x) { // the "U2" cell of row 2 and column 1 of row 30 stay clear
        for (const int y : {16, 23, 465, 472}) {
            EXPECT_NE(p.page.attribute(x, y), Cutoff);
            EXPECT_NE(p.page.attribute(x, y), Resonance);
            EXPECT_NE(p.page.attribute(x, y), UgMark);
        }
    }
}

TEST_F(ResultScreen, LongSummaryMovesLeftInsteadOfWrappingIntoTheCaption) {
    p.lastCase.texts.rText = " 444.2883", p.lastCase.texts.rPrefix = "";
    p.lastCase.texts.lText = "10", p.lastCase.texts.lPrefix = "m";
    p.lastCase.texts.cText = " 1.013212", p.lastCase.texts.cPrefix = "µ";
    setValues(444.2883F, 0.01F, 1.013212e-6F, 12.5F);
    p.lastCase.fg = 1500;
    p.lastCase.fres = 1500;
    drawAll(6);
    const std::string line = summaryLine(kindOf(6), p.lastCase.texts, p.lastCase.U1);
    ASSERT_EQ(line.back(), 'V');
    const TextRecord* summary = nullptr;
    for (const TextRecord& r : textLog.records()) {
        if (r.kind == TextRecord::Kind::Print && r.text == line) {
            summary = &r;
        }
    }
    ASSERT_NE(summary, nullptr);
    // Counted in CP437, where a character is one byte and fills one cell. Ω and µ take two bytes
    // in UTF-8, so line.size() would come out too large.
    const auto length = static_cast<int>(graphics::toCp437(line)->size());
    EXPECT_GT(length, 77); // too long for column 4
    EXPECT_EQ(summary->rowOrY, 1);
    EXPECT_EQ(summary->columnOrX + length - 1, 80);

    // Longer than the row: it starts at column 1 and ends at column 80.
    p.page.open();
    p.lastCase.texts.lText = " 10.13212";
    drawAll(6);
    const TextRecord* cut = nullptr;
    for (const TextRecord& r : textLog.records()) {
        if (r.kind == TextRecord::Kind::Print && r.rowOrY == 1 && r.text.starts_with(" LC-")) {
            cut = &r;
        }
    }
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->columnOrX, 1);
    EXPECT_EQ(graphics::toCp437(cut->text)->size(), 80U);
    EXPECT_TRUE(cut->text.ends_with(" V")) << cut->text; // U1 is never cut off
    // Nothing of the summary wraps into row 2, where "U2" stands.
    for (int x = 0; x < 8; ++x) {
        for (int y = 16; y < 32; ++y) {
            EXPECT_NE(p.page.attribute(x, y), Wires) << x << "," << y;
        }
    }
}

struct CurveCase {
    const char* name;
    int kind;
    double R, L, C, U1;
};

class PlottedCurves : public ResultScreen, public testing::WithParamInterface<CurveCase> {};

TEST_P(PlottedCurves, EveryPointOnThePageIsPlottedWithinAPixel) {
    const CurveCase& c = GetParam();
    setValues(static_cast<float>(c.R), static_cast<float>(c.L), static_cast<float>(c.C),
              static_cast<float>(c.U1));
    drawResponseCurves(p, caseOf(c.kind));
    // Both scales give the same height: 90° at 0.8 and 180° at 0.4 are 72 pixels, which keeps the
    // phase between rows 319 and 463.
    const double degreesPx = c.kind >= 5 ? 0.4 : 0.8;
    const auto plottedNear = [&](double x, double y, int colour) {
        const int cx = px(x), cy = px(y);
        // The 3 by 3 field allows for float arithmetic and rounding, which may shift a point by
        // one column or row.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (p.page.attribute(cx + dx, cy + dy) == colour) {
                    return true;
                }
            }
        }
        return false;
    };
    int onPage = 0;
    for (const float f : circuits::sweepFrequencies(SweepDecades)) {
        const std::complex<double> h = referenceTransfer(c.kind, f, c.R, c.L, c.C);
        const double x = 20.0 + 65.0 * std::log(f / 10.0);
        const double yA = 280.0 - 17.5 * c.U1 * std::abs(h);
        const double yP = 391.0 - degreesPx * std::arg(h) * 180.0 / std::numbers::pi;
        if (x > 638.5) {
            continue;
        }
        // Amplitudes off the page are passed over, while the phase of the same point is still
        // checked. At a ratio of 1, U1 = 20 gives y = -70, but 15.5 gives 8.75, above the 14 V row
        // and yet on the page.
        if (yA >= 0.5 && yA <= 478.5) {
            ++onPage;
            EXPECT_TRUE(plottedNear(x, yA, Amplitude)) << "amplitude at f = " << f;
        }
        EXPECT_TRUE(plottedNear(x, yP, Phase)) << "phase at f = " << f;
    }
    // Keeps a case from passing when none of its amplitudes was compared.
    EXPECT_GT(onPage, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Results, PlottedCurves,
    testing::Values(CurveCase{"rc_low_pass", 1, 1000, 0, 100e-9, 10},
                    CurveCase{"rc_high_pass_above_the_frame", 2, 1000, 0, 100e-9, 15.5},
                    CurveCase{"rl_low_pass_partly_off_the_page", 3, 100, 10e-3, 0, 20},
                    CurveCase{"rl_high_pass", 4, 1000, 0.1, 0, 5},
                    CurveCase{"lc_low_pass_with_a_peak", 5, 100, 10e-3, 100e-9, 8},
                    CurveCase{"lc_high_pass", 6, 447.2, 10e-3, 100e-9, 10}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ResultScreen, ZeroComponentsAndNonFiniteValuesDrawWithoutFault) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zero components leave quotients without a value, and 1e30 * 1e30 is too large for a float.
    // The frequencies of the marks are infinite, zero or NaN in some cases, so the marks are tried
    // with them too.
    const struct {
        float R, L, C, U1, fg;
    } cases[] = {{0, 0.1F, 1e-7F, 10, inf},    {1000, 0, 1e-7F, 10, 0},
                 {1000, 0.1F, 0, 10, inf},     {0, 0, 0, 10, nan},
                 {1000, 0.1F, 1e-7F, 0, 1591}, {1e30F, 1e30F, 1e-30F, 1e30F, 1e30F}};
    for (int kind = 1; kind <= 6; ++kind) {
        for (const auto& c : cases) {
            p.page.open();
            setValues(c.R, c.L, c.C, c.U1);
            p.lastCase.fg = c.fg;
            p.lastCase.fres = c.fg;
            EXPECT_NO_THROW(drawAll(kind)) << "kind " << kind;
        }
    }
}

TEST_F(ResultScreen, PointsWithoutAValueAreLeftOutAndTheOthersStay) {
    setValues(0, 0, 100e-9F, 10); // no resistor: U2 = U1 at phase 0 everywhere
    drawResponseCurves(p, caseOf(1));
    EXPECT_EQ(p.page.attribute(20, 105), Amplitude);
    EXPECT_EQ(p.page.attribute(600, 105), Amplitude);
    EXPECT_EQ(p.page.attribute(300, 391), Phase);

    p.page.open();
    setValues(1000, 0, 0, 10); // no capacitor: every quotient by Xc has no value
    drawResponseCurves(p, caseOf(1));
    EXPECT_EQ(std::count(p.page.attributes().begin(), p.page.attributes().end(), Amplitude), 0);
    EXPECT_EQ(std::count(p.page.attributes().begin(), p.page.attributes().end(), Phase), 0);
}

TEST_F(ResultScreen, LcMarksTheResonanceAndShowsTheVersion) {
    p.lastCase.texts.rText = " 447.2136", p.lastCase.texts.lText = "10",
    p.lastCase.texts.lPrefix = "m";
    p.lastCase.texts.cText = "100", p.lastCase.texts.cPrefix = "n";
    setValues(447.2136F, 10e-3F, 100e-9F, 10);
    p.lastCase.fres = 5032.92F;
    p.lastCase.fg = 5033;
    drawAll(5);
    // 5032.92 and 5033 Hz both fall on x = 424, so the two marks share the column. Rows 300 and
    // 301 lie in a gap of the cutoff's dashes, as (463 - 300) % 4 = 3 and (463 - 301) % 4 = 2,
    // which leaves them to the resonance dots.
    const int frX = px(frequencyToX(5032.92F));
    EXPECT_EQ(p.page.attribute(frX, 300), Resonance);
    EXPECT_NE(p.page.attribute(frX, 301), Resonance);
    EXPECT_TRUE(printed(2, markLabelColumn(frequencyToX(5032.92F)), Resonance, "fr = 5032 Hz"));
    const TextRecord* version = pixelText("Tolv 03/06");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->rowOrY, 467);
    EXPECT_EQ(version->columnOrX, 20);
    EXPECT_EQ(version->font, 31);
    EXPECT_TRUE(printed(1, 4, Wires,
                        " LC-Tiefpass: Rv =  447.2136 Ω ,  L = 10 mH ,  C = 100 nF ,  U1 =  10 V"));
}

// The wait after the jingle, with F1 armed by the menu and then disarmed as the section does.
class ResultWait : public ResultScreen {
  protected:
    ResultWait() {
        rcLowPass();
        p.machine.enableKeyTrap(platform::TrapKey::F1);
        p.machine.disarmKeyTraps();
    }

    // How many check points the frame and the summary take: the curves follow right after.
    std::int64_t checkPointsBeforeCurves() {
        // Counts on a backend of its own, so the real one keeps its count and clock. Colours and
        // case are copied to make the probe draw the same frame and summary.
        platform::HeadlessBackend probeBackend;
        state::Program probe{probeBackend};
        probe.colours = p.colours;
        probe.lastCase = caseOf(1);
        drawBodeFrame(probe, probe.lastCase);
        drawResultSummary(probe, probe.lastCase);
        return probeBackend.checkPoints();
    }

    static constexpr std::int64_t Backstop = 3'000'000; // a key long after everything else
};

TEST_F(ResultWait, KeyTypedWhileTheCurvesAreDrawnEndsTheWaitAndIsDiscarded) {
    // 300 check points further on, the curves are still being drawn. The second key shows that
    // waiting keys are discarded together, not just the one that ends the wait.
    backend.pressAtCheckPoint(checkPointsBeforeCurves() + 300, "a");
    backend.pressAtCheckPoint(checkPointsBeforeCurves() + 301, "b");
    backend.pressAt(Backstop, "x");
    showResultScreen(p, caseOf(1));
    // Less than a tick has passed, so an early key ended the wait. If early keys were ignored, the
    // one at Backstop would still end the test, which would then fail here.
    EXPECT_LT(backend.nowMicros(), platform::ticksToMicros(1));
    EXPECT_FALSE(p.machine.keyAvailable());
    const std::vector<platform::ToneRecord> jingle = {
        {0, 523, 3}, {0, 784, 3}, {0, 523, 3}, {0, 659, 5}};
    EXPECT_EQ(backend.toneLog(), jingle);
}

TEST_F(ResultWait, TrappedKeysDoNotEndTheWait) {
    // F1 comes once during the drawing and once during the wait. Had either ended the wait, the
    // clock would stand well short of Backstop.
    backend.pressAtCheckPoint(checkPointsBeforeCurves() + 300, platform::key::function(1));
    backend.pressAt(1'000'000, platform::key::function(1));
    backend.pressAt(Backstop, "x");
    showResultScreen(p, caseOf(1));
    EXPECT_GE(backend.nowMicros(), Backstop);
    EXPECT_FALSE(p.machine.keyAvailable());
}

} // namespace
} // namespace results
