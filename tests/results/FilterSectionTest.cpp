/*
 * Plays key scripts through the headless program, one for each of the six filter kinds, and checks
 * named screen shots and the tones played. A SectionCase brings the dialog keys and the expected
 * texts, scriptOf adds the steps common to all cases, and hasText searches the text log of a shot.
 * A separate test leaves at the first prompt and expects neither a result nor a tone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shot/ShotRun.h"

namespace results {
namespace {

// The whole program on the headless backend: menu, schematic and dialog, confirmation, result
// screen, F1 (which must do nothing there), any key, the full menu.
struct SectionCase {
    // Becomes the suffix of the test's name, where GoogleTest takes only letters, digits and
    // underscores and wants no duplicates.
    const char* name;
    const char* dialogKeys; // from the menu choice to the last Enter of the dialog
    // Blanks count, as this is searched for as it stands. Where the value is computed, the text
    // stops before it, as in "C = ".
    const char* summaryStart;
    const char* fgLabel; // "fg = ... Hz" in row 30
};

// The dialog keys must end with a line break, because "key j", the answer to the confirmation, is
// appended directly. The F1 shot has to come before Space, which ends the result screen.
std::string scriptOf(const SectionCase& c) {
    return std::string("wait 20\n") + c.dialogKeys +
           "key j\nwait 20\nshot result\nkey F1\nwait 20\nshot after_f1\n"
           "key Space\nwait 20\nshot menu\n";
}

// The text must lie within one record; a phrase printed in two pieces is not found.
bool hasText(const shot::Shot& shot, const std::string& text) {
    for (const graphics::TextRecord& r : shot.textLog) {
        if (r.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class FilterSection : public testing::TestWithParam<SectionCase> {};

TEST_P(FilterSection, RunsFromTheMenuThroughTheResultBackToTheMenu) {
    const SectionCase& c = GetParam();
    const shot::ShotResult run = shot::runShotScript(scriptOf(c));
    ASSERT_EQ(run.exitStatus, 0) << run.message;
    const shot::Shot* result = run.findShot("result");
    const shot::Shot* afterF1 = run.findShot("after_f1");
    const shot::Shot* menu = run.findShot("menu");
    // A shot the script never reached is null, so this must stop the test before the pointers are
    // used.
    ASSERT_TRUE(result && afterF1 && menu);

    EXPECT_TRUE(hasText(*result, c.summaryStart)) << result->textLogText();
    EXPECT_TRUE(hasText(*result, c.fgLabel)) << result->textLogText();
    EXPECT_TRUE(hasText(*result, "Φ=Phasenverschiebung U2/U1"));
    // F1 is swallowed: neither an explanation nor the end of the wait.
    EXPECT_EQ(afterF1->attributes, result->attributes);
    EXPECT_EQ(afterF1->textLogText(), result->textLogText());
    // The prompt alone would not show that the result is gone, so its summary must be missing too.
    EXPECT_FALSE(hasText(*menu, c.summaryStart));
    EXPECT_TRUE(hasText(*menu, "Wählen Sie !"));

    std::vector<std::pair<int, int>> tones;
    for (const platform::ToneRecord& t : run.tones) {
        tones.emplace_back(t.frequencyHz, t.durationTicks);
    }
    // Frequency in hertz and length in ticks. The whole list is compared, so a tone too many
    // anywhere in the run fails as well.
    const std::vector<std::pair<int, int>> jingle = {{523, 3}, {784, 3}, {523, 3}, {659, 5}};
    EXPECT_EQ(tones, jingle) << run.tonesText();
}

// For 1 kΩ and 100 nF, 1 / (2 pi R C) is 1591.5 Hz and the label reads 1591, so the fraction is
// cut off and not rounded. The ideal Rv of the LC low pass is sqrt(2 L / C) = sqrt(0.02 / 100e-9)
// = 447.2136 Ω, and its resonance lies at 5033 Hz, of which the label checks the first two digits.
INSTANTIATE_TEST_SUITE_P(
    Results, FilterSection,
    testing::Values(
        SectionCase{"rc_low_pass_fg_from_r_and_c",
                    "key 1\nkey f\ntype 1\nkey Enter\nkey k\nkey Enter\n"
                    "type 100\nkey Enter\nkey n\nkey Enter\ntype 10\nkey Enter\n",
                    " RC-Tiefpass : R = 1 kΩ   ,  C = 100 nF ,  U1 =  10 V", "fg = 1591 Hz"},
        SectionCase{"rc_high_pass_c_from_r_and_fg",
                    "key 2\nkey c\ntype 1\nkey Enter\nkey k\nkey Enter\n"
                    "type 500\nkey Enter\nkey Enter\ntype 10\nkey Enter\n",
                    " RC-Hochpass : R = 1 kΩ   ,  C = ", "fg = 500 Hz"},
        SectionCase{"rl_low_pass_fg_exactly_1000",
                    "key 3\nkey l\ntype 100\nkey Enter\nkey Enter\n"
                    "type 1\nkey Enter\nkey k\nkey Enter\ntype 10\nkey Enter\n",
                    " RL-Tiefpass : R = 100 Ω   ,  L = ", "fg = 1000 Hz"},
        SectionCase{"rl_high_pass_at_5_volts",
                    "key 4\nkey f\ntype 1\nkey Enter\nkey k\nkey Enter\n"
                    "type 100\nkey Enter\nkey m\nkey Enter\ntype 5\nkey Enter\n",
                    " RL-Hochpass : R = 1 kΩ   ,  L = 100mH ,  U1 =  5 V", "fg = 1591 Hz"},
        SectionCase{"lc_low_pass_ideal_damping",
                    "key 5\nkey f\ntype 100\nkey Enter\nkey n\nkey Enter\n"
                    "type 10\nkey Enter\nkey m\nkey Enter\nkey Enter\ntype 10\nkey Enter\n",
                    " LC-Tiefpass: Rv =  447.2136 Ω ,  L = 10 mH ,  C = 100 nF ,  U1 =  10 V",
                    "fg = 50"},
        SectionCase{"lc_high_pass_c_from_l_and_fg",
                    "key 6\nkey c\ntype 100\nkey Enter\nkey m\nkey Enter\n"
                    "type 500\nkey Enter\nkey Enter\nkey Enter\ntype 10\nkey Enter\n",
                    " LC-Hochpass: Rv = ", "fg = "}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FilterSectionAbandon, EnterAtTheModePromptGoesBackToTheMenuWithoutAResult) {
    // Key 1 chooses the first filter, and Enter then comes where the other scripts name the wanted
    // value with f, c or l.
    const shot::ShotResult run =
        shot::runShotScript("wait 20\nkey 1\nkey Enter\nwait 20\nshot menu\n");
    ASSERT_EQ(run.exitStatus, 0) << run.message;
    const shot::Shot* menu = run.findShot("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(hasText(*menu, "Φ=Phasenverschiebung U2/U1"));
    EXPECT_TRUE(hasText(*menu, "Wählen Sie !"));
    // A completed run plays four tones, so an empty list shows that the jingle did not even start.
    EXPECT_TRUE(run.tones.empty()) << run.tonesText();
}

} // namespace
} // namespace results
