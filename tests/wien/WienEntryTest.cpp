/*
 * Feeds scripted key presses to the entry of the five Wien values and checks what it stores,
 * prints and clears. The entry asks for R1, C1, R2, C2 and Uges in turn, and a refused resistance
 * or capacitance ends it, so most expected results mix typed values with defaults. The scripts run
 * against a page that already shows the default values, with one key trapped. The parsers behind
 * the entry are also called directly with single texts, without a page, to pin the ends of their
 * ranges.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "circuits/WienModel.h"
#include "platform/Keys.h"
#include "state/ColourSlots.h"
#include "tests/filters/DialogHarness.h"
#include "wien/WienEntry.h"
#include "wien/WienSection.h"
#include "wien/WienStepping.h"
#include "wien/WienTypedValues.h"
#include "wien/WienValueFields.h"

namespace wien {

using circuits::WienValues;
namespace {

using filters::harness::Keys;
using EntryRun = filters::harness::Run;
using platform::TrapKey;

// Each text typed and closed with Enter; an empty text is Enter alone.
Keys lines(std::initializer_list<std::string_view> typed) {
    Keys keys;
    // The position in the list decides which value a text goes to: R1, C1, R2, C2, then Uges. A
    // list that stops early must end in a text that closes the entry, such as "0" for R2.
    for (const std::string_view text : typed) {
        if (!text.empty()) {
            keys.type(text);
        }
        keys.enter();
    }
    return keys;
}

// The entry as the section runs it: defaults shown in their fields, cursor left trapped as the
// C1 down key, then F10's action.
EntryRun runEntry(const Keys& keys) {
    // Order matters: the defaults must be set before the fields are drawn from them, and the trap
    // must be on before the entry starts reading keys.
    return filters::harness::runOnDialogPage(keys, [](state::Program& p) {
        setWienDefaults(p);
        drawWienValueFields(p);
        // The handler works on the same program the entry is filling, so a step made while R1 is
        // being typed shows in the stored C1. The 9 nF expected by the cursor-left case comes from
        // here.
        p.machine.setKeyHandler(TrapKey::Left,
                                [&p] { capacitanceDown(p.wien.C1, p.lastCapacitanceStep); });
        p.machine.enableKeyTrap(TrapKey::Left);
        enterWienValues(p);
    });
}

// Both corners belong to the rectangle, so 518 to 568 by 223 to 242 covers 51 x 20 = 1020 pixels.
// A result of 0 means the whole area has the one attribute.
int pixelsNotOf(const state::Program& p, int x1, int y1, int x2, int y2, int attribute) {
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            count += p.page.attribute(x, y) != attribute ? 1 : 0;
        }
    }
    return count;
}

// The expected state lists all five values, including those the entry did not get to. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct EntryCase {
    const char* name;
    Keys keys;
    WienValues after;
};

class WienEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(WienEntry, StoresWhatWasTypedUpToTheValueThatEndsIt) {
    const EntryCase& c = GetParam();
    const EntryRun run = runEntry(c.keys);
    ASSERT_TRUE(run.outcome.returned);
    // A reference into the program held by the run, so the run has to stay alive while the values
    // are compared.
    const WienValues& got = run.program().wien;
    EXPECT_FLOAT_EQ(got.R1, c.after.R1);
    EXPECT_FLOAT_EQ(got.C1, c.after.C1);
    EXPECT_FLOAT_EQ(got.R2, c.after.R2);
    EXPECT_FLOAT_EQ(got.C2, c.after.C2);
    EXPECT_FLOAT_EQ(got.Uges, c.after.Uges);
}

// Factors that bring the expected values to ohm and farad, as they are stored: 5.6F * kOhm is 5600
// ohm, 22 * nF is 2.2E-8 farad.
constexpr float kOhm = 1000, nF = 1E-9F, uF = 1E-6F;
// Stands for every value a case leaves untouched. The runs start from setWienDefaults(), so these
// cases hold only while both give the same numbers.
constexpr WienValues Defaults{};

// A capacitance without a unit letter differs from a refused one: the old value stays and the
// entry goes on. With "1", "22", "2", "1.5u ", "0", R1 becomes 1000 ohm, C1 stays, R2 becomes 2000
// ohm, C2 stays because the text ends in a blank instead of its letter, and Uges becomes 0. A 0 is
// valid only for Uges, the last value.
INSTANTIATE_TEST_SUITE_P(
    Wien, WienEntry,
    testing::Values(
        EntryCase{"all_five",
                  lines({"5.6", "1.5u", "68", "22n", "8.5"}),
                  {5.6F * kOhm, 1.5F * uF, 68 * kOhm, 22 * nF, 8.5F}},
        // A decimal comma reads as a point, in resistances and capacitances alike.
        EntryCase{"decimal_commas",
                  lines({"5,6", "1,5u", "0"}),
                  {5.6F * kOhm, 1.5F * uF, Defaults.R2, Defaults.C2, Defaults.Uges}},
        EntryCase{"capacitance_without_a_unit_letter_is_kept",
                  lines({"1", "22", "2", "1.5u ", "0"}),
                  {1 * kOhm, Defaults.C1, 2 * kOhm, Defaults.C2, 0}},
        EntryCase{"only_lower_case_unit_letters",
                  lines({"1", "22N", "2", "1.5U", "12"}),
                  {1 * kOhm, Defaults.C1, 2 * kOhm, Defaults.C2, 12}},
        EntryCase{"zero_for_R2_keeps_what_came_before",
                  lines({"3.3", "47n", "0"}),
                  {3.3F * kOhm, 47 * nF, Defaults.R2, Defaults.C2, Defaults.Uges}},
        EntryCase{"empty_R1_changes_nothing", lines({""}), Defaults},
        EntryCase{"empty_capacitance_ends",
                  lines({"2", ""}),
                  {2 * kOhm, Defaults.C1, Defaults.R2, Defaults.C2, Defaults.Uges}},
        EntryCase{"non_numeric_R1_is_a_zero", lines({"abc"}), Defaults},
        // Refused like a 0: the entry ends and that value keeps its old one.
        EntryCase{"zero_capacitance_refused",
                  lines({"2", "0u"}),
                  {2 * kOhm, Defaults.C1, Defaults.R2, Defaults.C2, Defaults.Uges}},
        EntryCase{"unit_letter_alone_refused",
                  lines({"2", "u"}),
                  {2 * kOhm, Defaults.C1, Defaults.R2, Defaults.C2, Defaults.Uges}},
        EntryCase{"negative_resistance_refused", lines({"-4.7"}), Defaults},
        EntryCase{"negative_capacitance_refused",
                  lines({"2", "10n", "3", "-1n"}),
                  {2 * kOhm, 10 * nF, 3 * kOhm, Defaults.C2, Defaults.Uges}},
        EntryCase{"resistance_beyond_single_precision_refused", lines({"1e40"}), Defaults},
        EntryCase{"negative_voltage_counts_as_zero",
                  lines({"1", "1n", "1", "1n", "-5"}),
                  {1 * kOhm, 1 * nF, 1 * kOhm, 1 * nF, 0}},
        // During the entry cursor left is the C1 down key (10 nF to 9 nF); Backspace deletes.
        EntryCase{"cursor_left_steps_C1_backspace_deletes",
                  Keys().type("57").key("Left").key("Backspace").type("6").enter().enter(),
                  {56 * kOhm, 9 * nF, Defaults.R2, Defaults.C2, Defaults.Uges}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WienEntryScreen, PromptsReadBehindTheQuestionMarkAndFillTheFields) {
    const EntryRun run = runEntry(lines({"5.6", "1.5u", "68", "22n", "8.5"}));
    ASSERT_TRUE(run.outcome.returned);
    const state::Program& p = run.program();
    const int prompt = p.colour(state::slot::SecondaryText);
    // Searches the log of the run instead of the page, because the prompts for C1, C2 and Uges are
    // written at the same place and the later ones replace the earlier. Position arguments are y
    // first, then x.
    const auto has = [&](int y, int x, int attribute, int font, int mode, std::string_view text) {
        for (const graphics::TextRecord& r : run.log()) {
            if (r.kind == graphics::TextRecord::Kind::Text && r.rowOrY == y && r.columnOrX == x &&
                r.attribute == attribute && r.font == font && r.mode == mode && r.text == text) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(has(310, 475, prompt, 32, 0, "Wählen Sie R1 in kΩ !"));
    EXPECT_TRUE(has(320, 475, prompt, 32, 0, "z.B. 5.6 für 5,6kΩ"));
    EXPECT_TRUE(has(310, 455, prompt, 32, 0, "Wählen Sie C1 u=uF/n=nF !"));
    EXPECT_TRUE(has(320, 455, prompt, 32, 0, "z.B. 1.5u für µF/22n für nF"));
    EXPECT_TRUE(has(310, 475, prompt, 32, 0, "Wählen Sie R2 in kΩ !"));
    EXPECT_TRUE(has(320, 475, prompt, 32, 0, "z.B. 68 für 68kΩ"));
    EXPECT_TRUE(has(310, 455, prompt, 32, 0, "Wählen Sie C2 u=uF/n=nF !"));
    EXPECT_TRUE(has(310, 455, prompt, 32, 0, "Wählen Sie Uges in Vss !"));
    EXPECT_TRUE(has(320, 455, prompt, 32, 0, "z.B. 5...30 (auch 8.5) in V"));

    const int text = p.colour(state::slot::MainText);
    const int formula = p.colour(state::slot::Formulas);
    EXPECT_TRUE(has(223, 518, text, 32, 1, "5.6kΩ"));
    EXPECT_TRUE(has(233, 518, text, 32, 1, "1.5µF"));
    EXPECT_TRUE(has(223, 597, text, 32, 1, "68kΩ"));
    EXPECT_TRUE(has(233, 597, text, 32, 1, "22nF"));
    // The leading blank keeps the text at seven characters, as wide in characters as "24.0Vss".
    EXPECT_TRUE(has(120, 468, formula, 35, 0, " 8.5Vss"));

    // "?" at row 22, column 63, the typing right behind it, in the prompt colour.
    EXPECT_EQ(filters::harness::screenText(run.log(), 22, 63, 4), "?8.5");
    EXPECT_EQ(p.page.foreground(), prompt);
    // The last step clears the whole prompt box, typed line and question mark included.
    EXPECT_EQ(pixelsNotOf(p, 444, 306, 591, 352, p.colour(state::slot::Background) & 15), 0);
}

TEST(WienEntryScreen, ClearsTheValueFieldsWhenItStarts) {
    // Enter alone for R1 ends the entry at once, so no typed value is stored and the fields drawn
    // beforehand must be found empty.
    const EntryRun run = runEntry(lines({""}));
    ASSERT_TRUE(run.outcome.returned);
    const state::Program& p = run.program();
    const int background = p.colour(state::slot::Background) & 15;
    // The two fields of a column stand at y 223 and 233, so one rectangle down to 242 takes in
    // both.
    EXPECT_EQ(pixelsNotOf(p, 518, 223, 568, 242, background), 0) << "R1 and C1";
    EXPECT_EQ(pixelsNotOf(p, 597, 223, 638, 242, background), 0) << "R2 and C2";
    EXPECT_EQ(pixelsNotOf(p, 468, 120, 505, 132, background), 0) << "Uges";
    EXPECT_EQ(pixelsNotOf(p, 467, 306, 591, 352, background), 0) << "prompt box";
}

TEST(WienTypedValues, ReadsTheEntryTextsAsTheEntryDoes) {
    // Resistances are typed in kilohm and returned in ohm. So "1e-7" means 0.0001 ohm and "1e10"
    // means 1E13 ohm, and both give no value.
    EXPECT_EQ(typedResistance("5.6"), 5600);
    EXPECT_EQ(typedResistance("0"), std::nullopt);
    EXPECT_EQ(typedResistance("1e-7"), std::nullopt) << "below 1 mohm";
    EXPECT_EQ(typedResistance("1e10"), std::nullopt) << "above 1 Tohm";
    EXPECT_EQ(typedCapacitance("22n").meaning, TypedCapacitance::Meaning::Set);
    EXPECT_FLOAT_EQ(typedCapacitance("22n").farad, 22E-9F);
    // Digits without a unit letter mean Keep, while an empty text or one out of range, such as 2e9
    // µF = 2000 farad, means EndEntry.
    EXPECT_EQ(typedCapacitance("22").meaning, TypedCapacitance::Meaning::Keep);
    EXPECT_EQ(typedCapacitance("").meaning, TypedCapacitance::Meaning::EndEntry);
    EXPECT_EQ(typedCapacitance("2e9u").meaning, TypedCapacitance::Meaning::EndEntry);
    EXPECT_EQ(typedVoltage("8.5").Uges, 8.5F);
    EXPECT_FALSE(typedVoltage("8.5").refused);
    // An unusable voltage still yields a number, 0, unlike a resistance, which yields none. The
    // refused flag is what tells it from a typed 0.
    EXPECT_EQ(typedVoltage("-1").Uges, 0);
    EXPECT_EQ(typedVoltage("1e30").Uges, 0);
}

// Typed values are taken only as far as their texts fit the fields; one step beyond each end
// is refused as a 0 is.
TEST(WienTypedValues, RangesEndWhereTheFieldsStopShowingTheValue) {
    // The lines are in kilohm: 999000 is 999 megohm, while 999600 is 999.6 megohm and would round
    // to a four-digit 1000. At the lower end 0.0001 is 0.1 ohm, and 0.00004 is 0.04 ohm, which
    // rounds to 0.0.
    const struct {
        const char* line;
        bool taken;
    } resistances[] = {
        {"999000", true}, {"999600", false},  {"1000000", false},
        {"0.0001", true}, {"0.00004", false}, {"-5", false},
    };
    for (const auto& c : resistances) {
        EXPECT_EQ(typedResistance(c.line).has_value(), c.taken) << c.line;
    }
    const struct {
        const char* line;
        bool taken;
    } capacitances[] = {
        {"999u", true}, {"999.6u", false}, {"1000u", false}, {"0.1n", true}, {"0.04n", false},
    };
    for (const auto& c : capacitances) {
        // Each line carries its unit letter, so the outcome turns on the size of the number and
        // not on a missing letter.
        EXPECT_EQ(typedCapacitance(c.line).meaning == TypedCapacitance::Meaning::Set, c.taken)
            << c.line;
    }
    // With one decimal 99.96 rounds to 100.0, one character more than 99.9, so it is refused
    // although it is below 100. A plain 0 is a proper voltage and is not flagged.
    const struct {
        const char* line;
        bool refused;
    } voltages[] = {{"99.9", false}, {"99.96", true}, {"100", true}, {"-0.1", true}, {"0", false}};
    for (const auto& c : voltages) {
        EXPECT_EQ(typedVoltage(c.line).refused, c.refused) << c.line;
    }
}

} // namespace
} // namespace wien
