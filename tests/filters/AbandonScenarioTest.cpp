#include <gtest/gtest.h>

#include <string>

#include "shot/ShotRun.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Keys;

struct AbandonCase {
    const char* name;
    Keys section; // from the menu key on, ending where the dialog gives up
};

class AbandonFromTheMenu : public testing::TestWithParam<AbandonCase> {};

// Whatever ends a dialog early, the menu header stays and the menu takes the next choice.
TEST_P(AbandonFromTheMenu, ResumesTheMenuUnderItsHeader) {
    const AbandonCase& c = GetParam();
    Keys keys;
    keys.wait(30).shot("menu");
    const std::string script =
        keys.script() + c.section.script() +
        Keys().wait(40).shot("back").key("1").wait(20).shot("again").script();
    const shot::ShotResult result = shot::runShotScript(script);
    const shot::Shot* menu = result.findShot("menu");
    const shot::Shot* back = result.findShot("back");
    ASSERT_TRUE(menu && back);
    // The title bar and the menu lines above the prompt's echo.
    int differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 640; ++x) {
            differing += menu->attribute(x, y) != back->attribute(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    // The choice typed afterwards opens the dialog as a fresh start from the menu does, above the
    // bottom bar (which keeps a declined "Recht so j/n") and apart from the mode prompt's blink.
    const shot::Shot* again = result.findShot("again");
    ASSERT_TRUE(again);
    const shot::ShotResult fresh =
        shot::runShotScript(Keys().wait(30).key("1").wait(20).shot("fresh").script());
    const shot::Shot* freshDialog = fresh.findShot("fresh");
    ASSERT_TRUE(freshDialog);
    const auto inPromptCell = [](int x, int y) {
        return x >= 8 * 77 && x < 8 * 78 && y >= 16 * 26 && y < 16 * 27;
    };
    int unlike = 0;
    for (int y = 0; y < 463; ++y) {
        for (int x = 0; x < 640; ++x) {
            unlike += !inPromptCell(x, y) && again->attribute(x, y) != freshDialog->attribute(x, y)
                          ? 1
                          : 0;
        }
    }
    EXPECT_EQ(unlike, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, AbandonFromTheMenu,
    testing::Values(
        AbandonCase{"enter_at_the_mode_prompt", Keys().key("1").wait(20).enter()},
        AbandonCase{"empty_number", Keys().key("2").wait(20).key("f").enter()},
        AbandonCase{"frequency_limit",
                    Keys().key("1").wait(20).key("c").entry("1", "k").entry("200", "k")},
        AbandonCase{
            "u1_zero",
            Keys().key("3").wait(20).key("f").entry("1", "k").entry("100", "m").type("0").enter()},
        AbandonCase{"declined_confirmation", Keys()
                                                 .key("4")
                                                 .wait(20)
                                                 .key("l")
                                                 .entry("1", "k")
                                                 .entry("1", "k")
                                                 .type("10")
                                                 .enter()
                                                 .wait(20)
                                                 .key("n")}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace filters
