/*
 * Drives the whole program by a shot script, from the menu through the LC dialog to the result
 * screen. The script is the same for both filters except for the menu key, and the test reads the
 * text logs of two captured screens. It shows that the values settled in the dialog arrive in the
 * result summary.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shot/ShotRun.h"
#include "tests/PurePage.h"

namespace {

bool printedStartingWith(const shot::Shot& shot, std::string_view start) {
    for (const graphics::TextRecord& r : shot.textLog) {
        if (r.kind == graphics::TextRecord::Kind::Print && r.text.starts_with(start)) {
            return true;
        }
    }
    return false;
}

// Menu choices 5 and 6 run the LC dialog to the result screen with the values it settled.
TEST(LcMenuScenario, DialogToResultScreen) {
    struct Case {
        const char* name;
        const char* menuKey;
        const char* summary;
    };
    const Case cases[] = {
        {"low-pass", "5",
         " LC-Tiefpass: Rv =  447.2136 Ω ,  L = 10 mH ,  C = 100 nF ,  U1 =  10 V"},
        {"high-pass", "6",
         " LC-Hochpass: Rv =  447.2136 Ω ,  L = 10 mH ,  C = 100 nF ,  U1 =  10 V"},
    };
    for (const Case& c : cases) {
        // The dialog is captured before j leaves it for the result. The lone Enter after the two
        // components accepts the ideal Rv, and the 10 after it is U1.
        const std::string script = std::string("wait 20\nkey ") + c.menuKey +
                                   "\nwait 20\nkey f\n"
                                   "type 100\nkey Enter\nkey n\nkey Enter\n"
                                   "type 10\nkey Enter\nkey m\nkey Enter\n"
                                   "key Enter\ntype 10\nkey Enter\nwait 10\nshot dialog\n"
                                   "key j\nwait 200\nshot result\n";
        const shot::ShotResult run = shot::runShotScript(script);
        ASSERT_EQ(run.exitStatus, 0) << c.name << ": " << run.message;
        const shot::Shot* dialog = run.findShot("dialog");
        const shot::Shot* result = run.findShot("result");
        // Both pointers are dereferenced below, so a missing shot has to end the test here.
        ASSERT_TRUE(dialog && result) << c.name;
        EXPECT_TRUE(printedStartingWith(*dialog, "fres =  5.03kHz")) << c.name;
        EXPECT_TRUE(printedStartingWith(*dialog, "fg =  5.03kHz")) << c.name;
        EXPECT_TRUE(printedStartingWith(*result, c.summary)) << c.name;
        // The 5032.92 Hz of this circuit appears cut to whole hertz, not rounded to 5033.
        EXPECT_TRUE(printedStartingWith(*result, "fr = 5032 Hz")) << c.name;
        for (const platform::ToneRecord& t : run.tones) {
            EXPECT_NE(t.frequencyHz, 800) << c.name << ": no damping beep with the ideal Rv";
        }
    }
}

} // namespace
