/*
 * Checks the screens that F11 and F12 lay over the menu while its prompt waits. Each test opens
 * them by script, ends them with ordinary keys and then looks for three things: an emptied panel,
 * a prompt that blinks again, and no sign that the menu acted on those keys. Where one screen
 * covers another, runs showing a single screen serve as the reference picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/shell/ShellScenario.h"

namespace {

using shelltest::findLine;
using shelltest::hasLine;
using shelltest::pixelsNotOf;
using shelltest::runProgram;
using shelltest::shotNamed;

// Text lines name y before x, whereas the pixel helpers take x first. This one starts at y 466, x
// 5, inside the bottom-bar area that expectPanelEmpty checks.
const std::string Weiter = R"(text 466 5 6 31 0 "-> Weiter mit beliebiger Taste !")";

// The panel and the left of the bottom bar back to white, as the empty menu shows them.
void expectPanelEmpty(const shot::Shot& shot) {
    // 15 is the panel's white in the default scheme, so this helper fits only runs that keep a
    // white background.
    EXPECT_EQ(pixelsNotOf(shot, 1, 342, 638, 462, 15), 0) << shot.name << ": panel";
    EXPECT_EQ(pixelsNotOf(shot, 1, 464, 200, 478, 15), 0) << shot.name << ": bottom bar";
}

// The menu went on blinking after the information screen: two shots one phase apart.
bool menuBlinksAfterWeiter(const shot::ShotResult& run) {
    return shelltest::blinksAfter(shotNamed(run, "after"), shotNamed(run, "after-later"), Weiter,
                                  R"(print 5 33 8 "?")", R"(print 5 33 8 "¿")");
}

TEST(InfoScreens, ProgramInfoShowsOverThePromptAndTheKeyThatEndsItIsNoMenuChoice) {
    const auto run =
        runProgram("wait 10\nkey F11\nwait 5\nshot info\nkey 1\nwait 30\nshot after\nwait 4\n"
                   "shot after-later\n");
    const shot::Shot& info = shotNamed(run, "info");
    for (
        const char* line : {
            R"(text 345 5 8 35 1 "* Das Programm behandelt die verschiedenen RC-, RL- und LC- Hochpass- /Tiefpass- Schaltungen.")",
            R"(text 400 5 8 35 1 "  und mit Berechnung der Ausgangsspannung und der Phasendrehung mit Darstellung der Durchlasskurven.  ")",
            R"(text 430 5 8 35 1 "  Dokumentation und Quelltext: siehe README - eingebaute Schriften mit eigenen Lizenzen: siehe LICENSES")",
            R"(text 441 5 8 35 1 "  Lizenz: MIT (siehe LICENSE) - Nutzung, Änderung und Weitergabe sind erlaubt.")",
        }) {
        EXPECT_TRUE(hasLine(info, line)) << line;
    }
    EXPECT_NE(info.textLogText().find("text 452 5 6 35 1 "), std::string::npos)
        << "the rights line in the secondary colour";
    EXPECT_TRUE(hasLine(info, Weiter));
    // Every line ends inside the panel: nothing runs into its right border or off the page.
    EXPECT_EQ(shelltest::pixelsNotOf(info, 630, 343, 638, 462, 15), 0);

    const shot::Shot& after = shotNamed(run, "after");
    expectPanelEmpty(after);
    EXPECT_TRUE(menuBlinksAfterWeiter(run));
    // A digit is used to end the screen because the menu would echo it as " 1 " if it got through.
    EXPECT_FALSE(hasLine(after, R"(print 5 32 8 " 1 ")")) << "the handler took the key";
    EXPECT_TRUE(run.tones.empty());
}

TEST(InfoScreens, PrintingHintsOverProgramInfoReplaceItAndTwoKeysLeaveAnEmptyPanel) {
    const auto run =
        runProgram("wait 10\nkey F11\nkey F12\nwait 5\nshot hints\nkey a\nwait 5\n"
                   "shot between\nkey b\nwait 30\nshot after\nwait 4\nshot after-later\n");
    // These two runs show each screen by itself. They are compared pixel by pixel with the stacked
    // case, which would reveal remains that the text log cannot show.
    const auto alone = runProgram("wait 20\nkey F12\nwait 5\nshot hints\n");
    const auto infoAlone = runProgram("wait 20\nkey F11\nwait 5\nshot info\n");

    const shot::Shot& hints = shotNamed(run, "hints");
    EXPECT_TRUE(hasLine(hints, R"(text 393 338 1 32 0 "=>  pcxgrab/I")"));
    EXPECT_TRUE(hasLine(hints, R"(text 413 433 6 32 0 "<=  Ende: pcxgrab.exe wird geschlossen.")"));
    // The cell at row 5, column 33 is left out because it holds the blinking prompt, whose phase
    // may differ between the runs.
    EXPECT_EQ(shelltest::differingPixelsOutsideCell(hints, shotNamed(alone, "hints"), 5, 33), 0)
        << "nothing of the program info is left under the hints";

    // The program info, waiting under the hints, is drawn again when they end.
    EXPECT_EQ(shelltest::differingPixelsOutsideCell(shotNamed(run, "between"),
                                                    shotNamed(infoAlone, "info"), 5, 33),
              0);
    const shot::Shot& after = shotNamed(run, "after");
    expectPanelEmpty(after);
    EXPECT_TRUE(menuBlinksAfterWeiter(run));
    // A letter that reached the prompt would be echoed as " 0 " and open the exit question with
    // its tones, so this line and the next cover both a and b.
    EXPECT_FALSE(hasLine(after, R"(print 5 32 8 " 0 ")"));
    EXPECT_TRUE(run.tones.empty());
}

} // namespace
