/*
 * Checks the fg mark of the LC filters against a crossing found apart from the program's own scan.
 * keysOf turns a case into dialog keys, and these run twice: once for the dialog alone, so that
 * its row is read from a log without the result screen's text, and once with the result screen
 * drawn from p.lastCase. drawnCrossing then finds the reference from responseAt, and the test
 * compares the stored place, both texts and the pixel columns of the mark with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "circuits/CutoffScan.h"
#include "circuits/FilterResponse.h"
#include "filters/Dialogs.h"
#include "graphics/SafeRound.h"
#include "results/BodeFrame.h"
#include "results/ResponseCurves.h"
#include "results/ResultMarks.h"
#include "results/Schematic.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace results {
namespace {

using filters::harness::Keys;
using state::CutoffPlace;
namespace slot = state::slot;

struct MarkCase {
    const char* name;
    int kind;
    // Numbers as typed; keysOf adds the prefixes n and m, so "100" and "10" mean 100 nF and 10 mH.
    const char* C;
    const char* L;
    // Holds either nothing or exactly two strings, since keysOf reads both without looking at the
    // size.
    std::vector<const char*> rv; // typed at the Rv entry: Enter alone, or number and prefix
    bool asked;                  // the damping question comes (answered "n")
    CutoffPlace place;
    const char* dialogText; // at row 18, column 45 of the dialog
    const char* markText;   // the label in row 30 of the result screen
    int markColumn;
};

// GoogleTest finds this through the namespace of MarkCase, and failures then show the case's name
// in place of the raw bytes of the struct.
void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.name;
}

// The keys follow the order of the prompts: f for the wanted value, C, L, Rv, the damping question
// if it comes, and U1 = 10 V. A wrong asked flag would send the later keys to the wrong prompt.
Keys keysOf(const MarkCase& c) {
    Keys k;
    k.key("f").entry(c.C, "n").entry(c.L, "m");
    if (c.rv.empty()) {
        k.enter();
    } else {
        k.entry(c.rv[0], c.rv[1]);
    }
    if (c.asked) {
        k.key("n");
    }
    return k.type("10").enter();
}

// Where the drawn amplitude curve crosses the Ug line: between the two sweep points on either
// side of it, found by halving with the same response the curve is drawn from.
std::optional<float> drawnCrossing(const state::FilterCase& v) {
    // Ug is U1 / sqrt(2), the -3 dB level, here in the pixels that responseAt also returns.
    const float ugPx = state::u1Pixels(v) / std::sqrt(2.0F);
    const auto above = [&](float f) { return responseAt(v, f).amplitudePx > ugPx; };
    // A low pass starts above Ug and falls below it, a high pass does the reverse. Comparing
    // above() with lowPass therefore asks in both cases whether a point is still on the starting
    // side.
    const bool lowPass = !state::isHighPass(v.kind);
    const std::vector<float> sweep = circuits::sweepFrequencies(SweepDecades);
    for (std::size_t i = 1; i < sweep.size(); ++i) {
        // A crossing beyond the diagram's upper edge counts as none, which is what the
        // AboveDiagram cases expect.
        if (sweep[i] > circuits::DiagramHighHz) {
            break;
        }
        // A low pass already below Ug at the first sweep point never meets this condition, so an
        // over-damped one gives nullopt.
        if (above(sweep[i - 1]) == lowPass && above(sweep[i]) != lowPass) {
            float lo = sweep[i - 1], hi = sweep[i];
            // lo stays on the starting side and hi on the other. Forty halvings go beyond the 24
            // bits of a float's precision, so the two end next to each other.
            for (int n = 0; n < 40; ++n) {
                const float mid = (lo + hi) / 2;
                (above(mid) == lowPass ? lo : hi) = mid;
            }
            return lo;
        }
    }
    return std::nullopt;
}

class LcCutoffMark : public testing::TestWithParam<MarkCase> {};

// The fg mark stands where the drawn curve crosses Ug, within one scan step; where the curve
// crosses nowhere inside 10 Hz to 100 kHz there is no mark, and row 30 says so.
TEST_P(LcCutoffMark, StandsWhereTheDrawnCurveCrossesUgOrSaysWhyNot) {
    const MarkCase& c = GetParam();
    const state::FilterKind kind = kindOf(c.kind);
    const auto runCase = [&](bool resultScreen) {
        return filters::harness::runOnDialogPage(keysOf(c), [&](state::Program& p) {
            // Fills p.lastCase, so it has to run before the drawing calls that read it.
            filters::harness::runFilterDialog(p, kind);
            if (resultScreen) {
                drawBodeFrame(p, p.lastCase);
                drawResultSummary(p, p.lastCase);
                drawResponseCurves(p, p.lastCase);
                drawResultMarks(p, p.lastCase);
            }
        });
    };
    const filters::harness::Run dialog = runCase(false);
    ASSERT_TRUE(dialog.outcome.returned);
    // Thirteen characters are read, and the shorter texts are expected with their trailing blanks,
    // as in "fg < 10 Hz" followed by three. Left-over characters of a longer text would fail.
    const std::string dialogRow = filters::harness::screenText(dialog.log(), 18, 45, 13);
    const filters::harness::Run run = runCase(true);
    ASSERT_TRUE(run.outcome.returned);
    const state::Program& p = run.program();
    const state::FilterCase& v = p.lastCase;
    EXPECT_EQ(v.fgPlace, c.place);
    EXPECT_EQ(dialogRow, c.dialogText);
    bool labelled = false;
    // Kind, row, column and text must match in the same record, so the right words in another
    // place do not count.
    for (const graphics::TextRecord& r : run.log()) {
        labelled = labelled || (r.kind == graphics::TextRecord::Kind::Print && r.rowOrY == 30 &&
                                r.columnOrX == c.markColumn && r.text == c.markText);
    }
    EXPECT_TRUE(labelled) << c.markText << "\n" << shot::textLogText(run.log());

    // The columns in which the dashed mark crosses the amplitude diagram, in its own colour.
    const int mark = p.colour(slot::CutoffMark) & 15;
    std::vector<int> markColumns;
    for (int x = 0; x < 640; ++x) {
        // A single row could fall into a gap of the dashed line, so sixteen are searched. The
        // break enters each column once.
        for (int y = 96; y < 112; ++y) {
            if (p.page.attribute(x, y) == mark) {
                markColumns.push_back(x);
                break;
            }
        }
    }
    const std::optional<float> crossing = drawnCrossing(v);
    if (c.place == CutoffPlace::InDiagram) {
        ASSERT_TRUE(crossing) << "the drawn curve crosses Ug inside the diagram";
        EXPECT_NEAR(v.fg, *crossing, circuits::scanStepHz(v.fres));
        // The column comes from the stored fg and not from the crossing, so mark and label have to
        // agree to the pixel. The comparison also demands that no second column has the mark's
        // colour.
        const int x = graphics::roundHalfEven(frequencyToX(v.fg)).value();
        EXPECT_EQ(markColumns, std::vector<int>{x});
    } else {
        // The streamed values are evaluated only if the check fails, so neither *crossing nor
        // front() is reached when there is nothing to read.
        EXPECT_FALSE(crossing) << "crosses at " << *crossing;
        EXPECT_TRUE(markColumns.empty()) << "a mark at x " << markColumns.front();
    }
}

// With 100 nF and 10 mH the ideal Rv is 447.2 Ω and the resonance 5033 Hz. A large Rv leaves
// little but one pair of parts: 1 MΩ with 100 nF gives about 1.6 Hz, below the diagram, and 100 kΩ
// with 10 mH about 1.6 MHz, above it. With 1 nF and 4 mH the resonance is 79.6 kHz, and at a tenth
// of the ideal Rv the curve crosses Ug about 1.55 times higher, near 123 kHz, as 7793 Hz lies
// above 5033 Hz in the case with 44,72 Ω.
INSTANTIATE_TEST_SUITE_P(
    Results, LcCutoffMark,
    testing::Values(MarkCase{"low_pass_ideal_rv",
                             5,
                             "100",
                             "10",
                             {},
                             false,
                             CutoffPlace::InDiagram,
                             "fg =  5.03kHz",
                             "fg = 5033 Hz",
                             51},
                    MarkCase{"high_pass_ideal_rv",
                             6,
                             "100",
                             "10",
                             {},
                             false,
                             CutoffPlace::InDiagram,
                             "fg =  5.03kHz",
                             "fg = 5031 Hz",
                             51},
                    MarkCase{"low_pass_a_tenth_of_the_ideal_rv",
                             5,
                             "100",
                             "10",
                             {"44,72", ""},
                             false,
                             CutoffPlace::InDiagram,
                             "fg =  7.79kHz",
                             "fg = 7793 Hz",
                             54},
                    // The over-damped cases: below Ug from the scan's first frequency on.
                    MarkCase{"low_pass_2_kilohm",
                             5,
                             "100",
                             "10",
                             {"2", "k"},
                             true,
                             CutoffPlace::InDiagram,
                             "fg =  0.82kHz",
                             "fg = 818 Hz",
                             36},
                    MarkCase{"high_pass_2_kilohm",
                             6,
                             "100",
                             "10",
                             {"2", "k"},
                             true,
                             CutoffPlace::InDiagram,
                             "fg = 31.03kHz",
                             "fg = 31032 Hz",
                             65},
                    MarkCase{"low_pass_1_megohm",
                             5,
                             "100",
                             "10",
                             {"1", "M"},
                             true,
                             CutoffPlace::BelowDiagram,
                             "fg < 10 Hz   ",
                             "fg < 10 Hz",
                             14},
                    MarkCase{"high_pass_100_kilohm",
                             6,
                             "100",
                             "10",
                             {"100", "k"},
                             true,
                             CutoffPlace::AboveDiagram,
                             "fg > 100 kHz ",
                             "fg > 100 kHz",
                             67},
                    // Under-damped near the top: the curve crosses Ug beyond 100 kHz.
                    MarkCase{"low_pass_peaked_at_80_kilohertz",
                             5,
                             "1",
                             "4",
                             {"283", ""},
                             false,
                             CutoffPlace::AboveDiagram,
                             "fg > 100 kHz ",
                             "fg > 100 kHz",
                             67}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace results
