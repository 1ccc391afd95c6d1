/*
 * Drives the filter dialogs with scripted keys and checks which typed numbers are accepted, how
 * they are shown and when a dialog gives up. A test builds its keys, runDialog plays them on a
 * dialog page, and the resulting Run supplies the outcome, the log of printed texts and the
 * program's lastCase. The groups cover texts that are no usable number, values with prefixes up to
 * and beyond the permitted range, and voltages too wide for their field. The scripts must answer
 * the prompts in dialog order, since a missing answer leaves the run waiting for keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "circuits/CutoffScan.h"
#include "circuits/Pi.h"
#include "filters/Dialogs.h"
#include "results/ResultMarks.h"
#include "state/FilterCase.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Cells;
using harness::Keys;

// The numbers used below pick an RC dialog (1), an RL dialog (3) or an LC dialog (5 and 6).
harness::Run runDialog(int kind, const Keys& keys) {
    return harness::runOnDialogPage(
        keys, [kind](state::Program& p) { harness::runFilterDialog(p, kindOf(kind)); });
}

// --- Texts that are no usable number ---

// Each reads as 0 or as a number below the normal range of a single.
constexpr std::string_view NoNumbers[] = {"nan",      "NaN", "inf",  "-inf",
                                          "Infinity", "-0",  "0x10", "1e-45"};

// The one digit other than 0 is the 253rd decimal, so the text stands for 1E-253, far below the
// smallest float of about 1.4E-45. Its length is 2 + 252 + 1 = 255.
std::string longZeroFraction() {
    return "0." + std::string(252, '0') + "1"; // 255 characters, the longest line
}

// Where a number is typed, and whether the dialog gets as far as its formulas after it.
struct Place {
    const char* name;
    int kind;
    // Builds the complete key script with the tested text in one entry; the other entries hold
    // ordinary values, so that this text alone can end the dialog.
    std::function<Keys(const std::string&)> keys;
    bool reachesFormulas; // only the U1 entry comes after them
};

// Googletest finds this through argument-dependent lookup, so a failing row is reported by its
// name; the std::function member has no readable form.
void PrintTo(const Place& place, std::ostream* os) {
    *os << place.name;
}

// The opening key picks the unknown quantity: "f" computes fg, "c" C, "r" R and "l" L. The unknown
// is not typed, which is why the fg rows start with a key other than "f".
const Place Places[] = {
    {"rc_r", 1, [](const std::string& t) { return Keys().key("f").entry(t, "k").entry("1", "n"); },
     false},
    {"rc_c", 1, [](const std::string& t) { return Keys().key("f").entry("1", "k").entry(t, "n"); },
     false},
    {"rc_fg", 1, [](const std::string& t) { return Keys().key("c").entry("1", "k").entry(t, "k"); },
     false},
    {"rl_r", 3, [](const std::string& t) { return Keys().key("f").entry(t, "").entry("100", "m"); },
     false},
    {"rl_l", 3, [](const std::string& t) { return Keys().key("f").entry("1", "k").entry(t, "m"); },
     false},
    {"rl_fg", 3, [](const std::string& t) { return Keys().key("r").entry("10", "m").entry(t, ""); },
     false},
    {"lc_c", 5, [](const std::string& t) { return Keys().key("f").entry(t, "n").entry("10", "m"); },
     false},
    {"lc_l", 6,
     [](const std::string& t) { return Keys().key("f").entry("100", "n").entry(t, "m"); }, false},
    {"lc_fg", 5,
     [](const std::string& t) { return Keys().key("l").entry("100", "n").entry(t, "k"); }, false},
    {"rc_u1", 1,
     [](const std::string& t) {
         return Keys().key("f").entry("1", "k").entry("100", "n").type(t).enter();
     },
     true},
    {"lc_u1", 5,
     [](const std::string& t) {
         // The LC dialog asks for the damping resistor before U1; the extra Enter accepts the
         // ideal value and moves on.
         return Keys().key("f").entry("100", "n").entry("10", "m").enter().type(t).enter();
     },
     true},
};

class NoNumber : public testing::TestWithParam<std::tuple<std::string, Place>> {};

// Nothing of these is taken as a value: the dialog ends right at the entry, as after an empty
// one, before it computes a cut-off of 0 Hz or divides by zero.
TEST_P(NoNumber, EndsTheDialogAtItsEntry) {
    const auto& [text, place] = GetParam();
    const harness::Run run = runDialog(place.kind, place.keys(text));
    EXPECT_TRUE(run.outcome.abandoned) << "taken as a value";
    // The heading marks that the formulas were reached: it must be missing after a bad R, C, L or
    // fg and present after a bad U1.
    EXPECT_EQ(harness::printed(run.log(), "Berechnungsablauf:"), place.reachesFormulas);
}

// Owning strings are needed here: a view of the text returned by longZeroFraction would dangle
// once the temporary is gone.
std::vector<std::string> noNumberTexts() {
    std::vector<std::string> texts(std::begin(NoNumbers), std::end(NoNumbers));
    texts.push_back(longZeroFraction());
    return texts;
}

// Combine crosses each text with each place: 9 texts times 11 places make 99 runs.
INSTANTIATE_TEST_SUITE_P(Filters, NoNumber,
                         testing::Combine(testing::ValuesIn(noNumberTexts()),
                                          testing::ValuesIn(Places)),
                         [](const auto& row) {
                             std::string name = std::get<1>(row.param).name;
                             name += '_';
                             // Test names may hold just ASCII letters, digits and underscores, so
                             // "1e-45" becomes "1e_45"; the cut to 8 characters keeps the
                             // 255-character text from filling the name.
                             for (char c : std::get<0>(row.param).substr(0, 8)) {
                                 const bool alnum = (c >= '0' && c <= '9') ||
                                                    (c >= 'a' && c <= 'z') ||
                                                    (c >= 'A' && c <= 'Z');
                                 name += alnum ? c : '_';
                             }
                             // The running index keeps names unique even if two texts look alike
                             // after the cut and the replacement.
                             return name + "_" + std::to_string(row.index);
                         });

// The damping resistor is asked for again instead; Enter then takes the ideal value.
TEST(NoNumber, DampingResistorIsAskedForAgain) {
    // With C = 100 nF and L = 10 mH entered, the text is typed as the damping resistor with an
    // empty prefix. The next Enter answers the repeated question, then U1 = 10 V completes the
    // dialog.
    for (const std::string_view text : NoNumbers) {
        const harness::Run run = runDialog(5, Keys()
                                                  .key("f")
                                                  .entry("100", "n")
                                                  .entry("10", "m")
                                                  .entry(text, "")
                                                  .enter()
                                                  .type("10")
                                                  .enter());
        ASSERT_TRUE(run.outcome.returned) << text;
        const state::FilterCase& c = run.program().lastCase;
        // Exact equality works because C and L are read back from the stored case: the expected
        // value comes from the very floats the dialog kept, without a second rounding of 100 nF or
        // 10 mH.
        EXPECT_EQ(c.R, circuits::resonanceOf(c.C, c.L, circuits::PI).RvIdeal) << text;
    }
}

// --- Typed values with a prefix: the value used, its range and its field ---

struct TypedCase {
    const char* name;
    int kind;
    Keys keys;
    state::Quantity q;
    std::optional<float> value;    // base units; nothing when refused
    // Each entry gives row, column and expected text.
    std::vector<Cells> cells = {}; // as the dialog shows the value
    const char* refusal = nullptr; // the first line of the refusal
    // Pieces that must occur somewhere in the summary line, blanks included.
    std::vector<const char*> summary = {};
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

// fg leaves the switch by break and is returned behind it, so control cannot run off the end of
// the function.
float valueOf(const state::FilterCase& v, state::Quantity q) {
    switch (q) {
    case state::Quantity::R:
        return v.R;
    case state::Quantity::C:
        return v.C;
    case state::Quantity::L:
        return v.L;
    case state::Quantity::fg:
        break;
    }
    return v.fg;
}

class TypedValue : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedValue, IsTakenWithItsPrefixAndShownInItsField) {
    const TypedCase& c = GetParam();
    const harness::Run run = runDialog(c.kind, c.keys);
    // A script that runs out of keys neither returns nor abandons. Stopping here keeps a
    // half-filled case from causing misleading failures below.
    ASSERT_TRUE(run.outcome.returned || run.outcome.abandoned) << "still waiting for keys";
    // A refusal ends the dialog, so a row with a refusal text must be abandoned and one without
    // must return.
    EXPECT_EQ(run.outcome.abandoned, c.refusal != nullptr);
    const state::Program& p = run.program();
    if (c.value) {
        harness::expectNear(c.value, valueOf(p.lastCase, c.q), "value");
    }
    harness::expectCells(run, c.cells);
    // Looks through everything printed in the run, not just the listed cells, since a number too
    // wide for its field is marked with a "%" wherever it appears.
    for (const graphics::TextRecord& r : run.log()) {
        EXPECT_EQ(r.text.find('%'), std::string::npos) << "an overflowing field: " << r.text;
    }
    if (c.refusal != nullptr) {
        // The first refusal line stands in row 23 from column 35; rows that also check the second
        // line list it in cells at row 24.
        EXPECT_EQ(harness::screenTextLike(run.log(), 23, 35, c.refusal), c.refusal);
    }
    // Built from the stored texts rather than the floats R, C and L, so it shows whether the
    // dialog kept its number and prefix texts in step with the value.
    const std::string summary =
        results::summaryLine(kindOf(c.kind), p.lastCase.texts, p.lastCase.U1);
    for (const char* piece : c.summary) {
        EXPECT_NE(summary.find(piece), std::string::npos) << piece << " in " << summary;
    }
}

// RC with fg unknown: the tested R, then C = 100 nF and U1 = 10 V. The script does not carry the
// kind, so a row must pair it with the matching number, here 1.
Keys rcR(std::string_view number, std::string_view prefix) {
    return Keys().key("f").entry(number, prefix).entry("100", "n").type("10").enter();
}
Keys rcC(std::string_view number, std::string_view prefix) {
    return Keys().key("f").entry("1", "k").entry(number, prefix).type("10").enter();
}
// RL, for kind 3: R is fixed at 1 kΩ and L is under test.
Keys rlL(std::string_view number, std::string_view prefix) {
    return Keys().key("f").entry("1", "k").entry(number, prefix).type("10").enter();
}
// LC with C under test and L = 10 mH; the Enter before U1 accepts the ideal damping resistor.
Keys lcC(std::string_view number, std::string_view prefix) {
    return Keys().key("f").entry(number, prefix).entry("10", "m").enter().type("10").enter();
}

INSTANTIATE_TEST_SUITE_P(
    Filters, TypedValue,
    testing::Values(
        // A typed exponent and the prefix both count; the summary shows the number taken.
        TypedCase{"exponent_with_nano",
                  1,
                  rcC("4.7e1", "n"),
                  state::Quantity::C,
                  47E-9F,
                  {{14, 8, "   47.0 n"}},
                  nullptr,
                  {"C =  47 nF"}},
        TypedCase{"exponent_with_kilo",
                  1,
                  rcR("0.47e1", "k"),
                  state::Quantity::R,
                  4700,
                  {{13, 8, "    4.7 k"}},
                  nullptr,
                  {"R =  4.7 kΩ"}},
        TypedCase{"blank_behind_the_number",
                  1,
                  Keys()
                      .key("f")
                      .type("1")
                      .key("Space")
                      .enter()
                      .type("k")
                      .enter()
                      .entry("100", "n")
                      .type("10")
                      .enter(),
                  state::Quantity::R,
                  1000,
                  {},
                  nullptr,
                  {}},
        // Too wide for its field in the typed prefix: the next one that fits, texts as well.
        TypedCase{"millihenry_shown_as_henry",
                  3,
                  rlL("5000", "m"),
                  state::Quantity::L,
                  5,
                  {{14, 8, "    5.0  H"}},
                  nullptr,
                  {"L =  5H"}},
        TypedCase{"ohm_shown_as_kilohm",
                  1,
                  rcR("4700", ""),
                  state::Quantity::R,
                  4700,
                  {{13, 8, "    4.7 kΩ"}},
                  nullptr,
                  {"R =  4.7 kΩ"}},
        TypedCase{"picofarad_shown_as_nanofarad",
                  1,
                  rcC("5000", "p"),
                  state::Quantity::C,
                  5E-9F,
                  {{14, 8, "    5.0 nF"}},
                  nullptr,
                  {"C =  5 nF"}},
        TypedCase{"hertz_shown_as_kilohertz",
                  3,
                  Keys().key("l").entry("100", "").entry("50000", "").type("10").enter(),
                  state::Quantity::fg,
                  50000,
                  {{15, 8, "   50.0 kHz"}},
                  nullptr,
                  {}},
        TypedCase{"lc_millihenry_shown_as_henry",
                  5,
                  Keys().key("f").entry("1", "u").entry("1500", "m").enter().type("10").enter(),
                  state::Quantity::L,
                  1.5F,
                  {{16, 8, "    1.5  H"}},
                  nullptr,
                  {"L =  1.5 H"}},
        TypedCase{"lc_damping_ohm_shown_as_kilohm",
                  5,
                  Keys()
                      .key("f")
                      .entry("100", "n")
                      .entry("10", "m")
                      .entry("500000", "")
                      .wait(20)
                      .key("n")
                      .type("10")
                      .enter(),
                  state::Quantity::R,
                  500000,
                  {{12, 8, "   500.0kΩ"}},
                  nullptr,
                  {"Rv =  500 kΩ"}},
        TypedCase{"rl_resistance_rounding_into_kilohm",
                  3,
                  Keys().key("f").entry("999.7", "").entry("100", "m").type("10").enter(),
                  state::Quantity::R,
                  999.7F,
                  {{13, 8, "     1.0kΩ"}}},
        // Beyond what a computed value may reach: refused with the same two lines.
        TypedCase{"resistance_of_a_gigaohm",
                  1,
                  rcR("1000", "M"),
                  state::Quantity::R,
                  std::nullopt,
                  {{24, 35, "Programm nur bis 999 MΩ ausgelegt."}},
                  "R zu groß -> Neue Eingabe !"},
        TypedCase{"rl_resistance_of_a_gigaohm",
                  3,
                  Keys().key("f").entry("1E9", "").entry("100", "m"),
                  state::Quantity::R,
                  std::nullopt,
                  {},
                  "R zu groß -> Neue Eingabe !"},
        TypedCase{"rl_resistance_too_wide_for_megohms",
                  3,
                  Keys().key("f").entry("999.97", "M").entry("100", "m"),
                  state::Quantity::R,
                  std::nullopt,
                  {},
                  "R zu groß -> Neue Eingabe !"},
        TypedCase{"capacitance_of_a_millifarad",
                  1,
                  rcC("1000", "u"),
                  state::Quantity::C,
                  std::nullopt,
                  {{24, 35, "Programm nur bis 999 µF ausgelegt."}},
                  "C zu groß -> Neue Eingabe !"},
        TypedCase{"capacitance_too_wide_for_microfarads",
                  1,
                  rcC("999.97", "u"),
                  state::Quantity::C,
                  std::nullopt,
                  {},
                  "C zu groß -> Neue Eingabe !"},
        TypedCase{"inductance_of_a_thousand_henry",
                  3,
                  rlL("1000000", "m"),
                  state::Quantity::L,
                  std::nullopt,
                  {{24, 35, "Programm nur bis 999 H ausgelegt."}},
                  "L zu groß -> Neue Eingabe !"},
        TypedCase{"lc_capacitance_beyond_single_precision_range",
                  5,
                  lcC("3.4E38", "p"),
                  state::Quantity::C,
                  std::nullopt,
                  {},
                  "C zu groß -> Neue Eingabe !"},
        TypedCase{"lc_inductance_of_a_thousand_henry",
                  6,
                  Keys().key("f").entry("1", "u").entry("1E6", "m"),
                  state::Quantity::L,
                  std::nullopt,
                  {},
                  "L zu groß -> Neue Eingabe !"},
        TypedCase{"lc_damping_resistor_of_a_gigaohm",
                  5,
                  Keys().key("f").entry("100", "n").entry("10", "m").entry("1000", "M"),
                  state::Quantity::R,
                  std::nullopt,
                  {{24, 35, "Programm nur bis 999 MΩ ausgelegt."}},
                  "Rv zu groß -> Neue Eingabe !"}),
    [](const auto& row) { return std::string(row.param.name); });

// U1 has no prefix to move to: one whose field would overflow ends the dialog as U1 = 0 does.
TEST(TypedVoltage, TooWideForItsFieldEndsTheDialog) {
    for (const int kind : {1, 3, 5}) {
        // Covers everything up to the U1 prompt with valid values; the LC script needs one more
        // Enter for the damping resistor.
        const Keys opening = kind == 5 ? Keys().key("f").entry("100", "n").entry("10", "m").enter()
                             : kind == 3 ? Keys().key("f").entry("1", "k").entry("100", "m")
                                         : Keys().key("f").entry("1", "k").entry("100", "n");
        for (const char* u1 : {"1000", "1E30", "-1000"}) {
            // A copy is extended on each round, so the shared opening stays the same for the next
            // voltage.
            const harness::Run run = runDialog(kind, Keys(opening).type(u1).enter());
            EXPECT_TRUE(run.outcome.abandoned) << kind << " " << u1;
        }
        // The counterpart just inside the limit: 999.9 still fits with its one decimal, so the
        // dialog must run to its end.
        const harness::Run run = runDialog(kind, Keys(opening).type("999.9").enter());
        EXPECT_TRUE(run.outcome.returned) << kind;
    }
}

} // namespace
} // namespace filters
