/*
 * Runs the LC dialog to its damping question in five colour schemes and checks that the prompt can
 * be told from the panel behind it. The step replaces the scheme set by the harness, the key
 * script takes three shots during the blink, and the test gathers the displayed colours of the
 * prompt's cells from them and removes the panel colour.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "filters/Dialogs.h"
#include "graphics/Palette.h"
#include "results/Schematic.h"
#include "shell/ColourSchemes.h"
#include "state/ColourSlots.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Keys;
namespace slot = state::slot;

struct SchemeCase {
    const char* name;
    shell::ColourScheme scheme;
    int promptSlot; // the value the scheme gives slot 67
};

class DampingPrompt : public testing::TestWithParam<SchemeCase> {};

// Rv = 2 kOhm for 100 nF and 10 mH asks "Rv kleiner wählen ?"; three shots a blink phase apart
// catch both colours of the " ?" at (440, 336).
TEST_P(DampingPrompt, StandsOutFromThePanelInEveryScheme) {
    const SchemeCase& c = GetParam();
    Keys keys;
    keys.key("f").entry("100", "n").entry("10", "m").entry("2", "k").wait(20);
    keys.shot("a").wait(4).shot("b").wait(4).shot("c");
    // Declining and entering U1 = 10 carries the dialog to its end, which the check of
    // outcome.returned needs.
    keys.key("n").type("10").enter();
    const harness::Run run = harness::runOnDialogPage(keys, [&](state::Program& p) {
        // Must precede the colour lookups below: slots resolve through the scheme, and the harness
        // cleared the panel in the white-background one.
        shell::applyColourScheme(p, c.scheme);
        p.page.setColour(p.colour(slot::MainText), p.colour(slot::Background));
        p.page.filledBox(1, 137, 638, 462, p.colour(slot::Background));
        harness::runFilterDialog(p, kindOf(5));
    });
    ASSERT_TRUE(run.outcome.returned);
    const state::Program& p = run.program();
    EXPECT_EQ(p.colour(slot::LcPrompt), c.promptSlot);

    std::set<std::tuple<int, int, int>> shown;
    graphics::Rgb ground;
    for (const char* name : {"a", "b", "c"}) {
        const shot::Shot* shot = run.result.findShot(name);
        ASSERT_NE(shot, nullptr) << name;
        ground = graphics::shownColour(shot->attribute(630, 340), shot->backgroundEga);
        for (int y = 336; y < 350; ++y) {
            for (int x = 440; x < 456; ++x) {
                // Shown RGB is collected, not attributes, since two different attributes may
                // display the same colour and be indistinguishable on screen.
                const graphics::Rgb rgb =
                    graphics::shownColour(shot->attribute(x, y), shot->backgroundEga);
                shown.insert({rgb.r, rgb.g, rgb.b});
            }
        }
    }
    // What remains differs from the panel in at least one shot, so a prompt that blinks to the
    // panel colour in one phase still passes.
    shown.erase({ground.r, ground.g, ground.b});
    EXPECT_FALSE(shown.empty()) << "the prompt has the panel's colour";
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, DampingPrompt,
    testing::Values(SchemeCase{"FullColour", shell::ColourScheme::FullColour, 15},
                    SchemeCase{"WhiteBackground", shell::ColourScheme::WhiteBackground, 2},
                    SchemeCase{"BlackBackground", shell::ColourScheme::BlackBackground, 10},
                    SchemeCase{"WhiteMono", shell::ColourScheme::WhiteMono, 8},
                    SchemeCase{"BlackMono", shell::ColourScheme::BlackMono, 15}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace filters
