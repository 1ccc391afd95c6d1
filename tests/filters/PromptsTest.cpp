/*
 * Prompts and checks of the filter dialogs run here on a page, with a harness that feeds scripted
 * keys and logs the drawn texts. The first group checks that a blinking prompt completes its
 * colour cycle before it hands back the key. The others cover two ways to abandon a dialog:
 * answering the confirmation with n, and a cut-off frequency above 100 kHz. The frequency check
 * leaves by throwing state::Abandon, which the harness reports as outcome.abandoned instead of
 * outcome.returned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "filters/Dialogs.h"
#include "filters/ValueEntry.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Keys;
namespace slot = state::slot;

struct BlinkCase {
    const char* name;
    DialogPrompt prompt;
    graphics::TextRecord::Kind kind;
    // Character row and column for Cell records, pixel y and x for Text records: 27 and 78 name a
    // cell, 466 and 120 a point.
    int rowOrY, columnOrX;
    // One entry per draw, paired by index with texts, so both lists need the same length. A prompt
    // vanishes by being drawn again in the background or erase colour: the mode prompt shows ?,
    // blanks it, then does the same with ¿.
    std::vector<int> slots; // the colours of one cycle, in order
    std::vector<const char*> texts;
};

class Blinking : public testing::TestWithParam<BlinkCase> {};

TEST_P(Blinking, DrawsItsCycleAndAnswersWhenTheCycleEnds) {
    const BlinkCase& c = GetParam();
    std::string key;
    const harness::Run run = harness::runOnDialogPage(
        Keys().key("x"), [&](state::Program& p) { key = waitKeyBlinking(p, c.prompt); });
    ASSERT_TRUE(run.outcome.returned);
    EXPECT_EQ(key, "x");
    std::vector<const graphics::TextRecord*> drawn;
    for (const graphics::TextRecord& r : run.log()) {
        if (r.kind == c.kind) {
            drawn.push_back(&r);
        }
    }
    // The key comes at tick 10, in the second or third cycle of about 8 ticks; that cycle ends.
    ASSERT_GE(drawn.size(), c.slots.size() * 2);
    // A key that arrives in mid-cycle must not cut the cycle short. Otherwise the count would not
    // divide evenly, and the last draw could leave the mark visible.
    ASSERT_EQ(drawn.size() % c.slots.size(), 0U);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::size_t step = i % c.slots.size();
        EXPECT_EQ(drawn[i]->rowOrY, c.rowOrY);
        EXPECT_EQ(drawn[i]->columnOrX, c.columnOrX);
        EXPECT_EQ(drawn[i]->attribute, run.program().colour(c.slots[step]) & 15) << i;
        EXPECT_EQ(drawn[i]->text, c.texts[step]) << i;
    }
}

// The mode prompt sits one column further left in the LC dialog. Mode prompts take four draws per
// cycle and the other two prompts take two, so the test needs at least eight and four draws to
// pass.
INSTANTIATE_TEST_SUITE_P(Filters, Blinking,
                         testing::Values(BlinkCase{"mode_rc_rl",
                                                   DialogPrompt::ModeRcRl,
                                                   graphics::TextRecord::Kind::Cell,
                                                   27,
                                                   78,
                                                   {slot::SecondaryText, slot::Background,
                                                    slot::SecondaryText, slot::Background},
                                                   {"?", "?", "¿", "¿"}},
                                         BlinkCase{"mode_lc",
                                                   DialogPrompt::ModeLc,
                                                   graphics::TextRecord::Kind::Cell,
                                                   27,
                                                   77,
                                                   {slot::SecondaryText, slot::Background,
                                                    slot::SecondaryText, slot::Background},
                                                   {"?", "?", "¿", "¿"}},
                                         BlinkCase{"confirm",
                                                   DialogPrompt::Confirm,
                                                   graphics::TextRecord::Kind::Text,
                                                   466,
                                                   120,
                                                   {slot::ConfirmPrompt, slot::ConfirmPromptErase},
                                                   {" ?", " ?"}},
                                         BlinkCase{"damping",
                                                   DialogPrompt::Damping,
                                                   graphics::TextRecord::Kind::Text,
                                                   336,
                                                   440,
                                                   {slot::LcPrompt, slot::LcPromptErase},
                                                   {" ?", " ?"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Capital N confirms just as j and Enter do; the exact lower-case n is what gives the values up.
TEST(Confirmation, OnlyNAbandons) {
    const struct {
        const char* key;
        bool abandoned;
    } cases[] = {{"n", true}, {"j", false}, {"N", false}, {"Enter", false}};
    for (const auto& c : cases) {
        const harness::Run run = harness::runOnDialogPage(
            Keys().key(c.key), [](state::Program& p) { confirmValues(p); });
        EXPECT_EQ(run.outcome.abandoned, c.abandoned) << c.key;
        EXPECT_EQ(run.outcome.returned, !c.abandoned) << c.key;
        // The blinking mark is drawn at y = 466 too, so the question is taken as the first record
        // there and later ones are ignored.
        const auto question = harness::pixelTexts(run.log(), 466);
        ASSERT_FALSE(question.empty());
        EXPECT_EQ(question[0].text, "Recht so j/n");
        EXPECT_EQ(question[0].columnOrX, 10);
        EXPECT_EQ(question[0].font, 31);
    }
}

// The menu resumes below its header after "n" and draws no bottom bar of its own, so the answer
// must leave the bar as the menu had it; after any other key the result screen covers the page.
TEST(Confirmation, AnswerNLeavesTheBottomBarAsTheMenuHadIt) {
    const struct {
        const char* key;
        bool barAsBefore;
    } cases[] = {{"n", true}, {"j", false}, {"x", false}};
    for (const auto& c : cases) {
        // Declared outside the lambda so that the snapshot outlives a run that ends by abandoning.
        std::vector<int> before;
        const harness::Run run =
            harness::runOnDialogPage(Keys().key(c.key), [&](state::Program& p) {
                // Box, top line and text put more than one colour into the strip, so an answer
                // that merely refilled it with the bar colour would not match.
                p.page.filledBox(0, 463, 639, 479, p.colour(slot::BottomBar));
                p.page.line(0, 463, 639, 463, p.colour(slot::MainText));
                p.page.drawText(466, 220, p.colour(slot::MainText), 31, 1, "ein »Velmarquist");
                for (int y = 463; y < 480; ++y) {
                    for (int x = 0; x < 640; ++x) {
                        before.push_back(p.page.attribute(x, y));
                    }
                }
                confirmValues(p);
            });
        std::vector<int> after;
        for (int y = 463; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                after.push_back(run.program().page.attribute(x, y));
            }
        }
        // Both directions count: after n all 640 x 17 = 10880 pixels must be equal, after j or x
        // at least one must have changed.
        EXPECT_EQ(after == before, c.barAsBefore) << c.key;
    }
}

TEST(FrequencyLimit, PassesUpTo100kHzAndRefusesAboveWithTwoLines) {
    const struct {
        // 100000.01F is stored as 100000.0078125, the next float above 100000, so these rows pin
        // the limit as inclusive down to the last bit.
        float fg;
        bool refused;
    } cases[] = {{100000.0F, false}, {100000.01F, true}, {159154.9F, true}, {10.0F, false}};
    for (const auto& c : cases) {
        std::int64_t before = 0, after = 0;
        const harness::Run run = harness::runOnDialogPage(Keys().wait(30), [&](state::Program& p) {
            before = p.machine.timerTicks();
            try {
                checkFrequencyLimit(p, c.fg);
            } catch (const state::Abandon&) {
                // The tick is noted before the rethrow, and the rethrow is needed for the harness
                // to report the run as abandoned. For a frequency that passes, after stays 0 and
                // is not looked at.
                after = p.machine.timerTicks();
                throw;
            }
        });
        EXPECT_EQ(run.outcome.abandoned, c.refused) << c.fg;
        EXPECT_EQ(harness::printed(run.log(), "Frequenz zu groß -> Neue Eingabe !"), c.refused);
        EXPECT_EQ(harness::printed(run.log(), "Programm nur bis 100kHz ausgelegt."), c.refused);
        if (c.refused) {
            // The lines stay readable for about a second before the menu covers them.
            EXPECT_GE(after - before, 17) << c.fg;
        }
    }
}

} // namespace
} // namespace filters
