/*
 * Checks the main menu from its first drawing to what it does with each kind of key. Scripts press
 * keys at given ticks, and shots taken before and after are compared by text log and by pixels.
 * For keys that must arrive while the menu is still being drawn, ticks are too coarse, so
 * runProgram also takes keys tied to a numbered check point. The absence of the echoed zero, the
 * exit question and tones is the usual proof that a key was consumed elsewhere.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/Keys.h"
#include "shell/ColourSchemes.h"
#include "shell/MainMenu.h"
#include "tests/shell/ShellScenario.h"
#include "ui/BottomBarTitle.h"

namespace {

using shelltest::findLine;
using shelltest::hasLine;
using shelltest::runProgram;
using shelltest::shotNamed;

const std::string ExitQuestion =
    R"(text 440 50 4 31 1 "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ")";
// The three characters start at column 32, so the digit lands in column 33 and replaces the
// blinking mark there.
const std::string ZeroChoice = R"(print 5 32 8 " 0 ")";
const std::string Title =
    R"(text 3 35 4 31 1 " >>>>> Durchlasskurven (Bodediagramme) von RC/RL/LC - Hoch- und Tiefpässen <<<<< ")";

TEST(MainMenu, DrawsTextsAndColoursOfTheWhiteBackgroundScheme) {
    const auto run = runProgram("wait 20\nshot menu\n");
    const shot::Shot& menu = shotNamed(run, "menu");

    // Red title, dark grey text, green function-key hints, brown secondary hints, blue digits.
    for (const char* line : {
             R"(text 466 220 8 31 1 "ein »Velmarquist  «- Programm")",
             R"(text 466 328 8 31 1 "♪")",
             R"(text 466 555 8 31 1 "♫Tolv 03/06")",
             R"(text 20 60 8 31 1 "RC - Tiefpass")",
             R"(text 110 60 8 31 1 "Wienglied")",
             R"(text 110 160 8 31 1 "=  7")",
             R"(text 50 340 2 31 1 "* Wirkungsweise LC-Glieder  = F5 /F6 ")",
             R"(text 95 340 6 31 1 "* Farbauswahl               = f      ")",
             R"(text 110 340 8 31 1 "* Programmende              = 0  oder <┘")",
             R"(text 50 220 8 31 1 "Wählen Sie !")",
             R"(print 10 24 9 "1")",
             R"(print 17 79 9 "6")",
         }) {
        EXPECT_TRUE(hasLine(menu, line)) << line;
    }
    EXPECT_EQ(findLine(menu, Title), 0) << "the title comes first after the page is cleared";

    EXPECT_EQ(menu.backgroundEga, 63);
    EXPECT_EQ(menu.attribute(5, 8), 14) << "yellow title bar";
    EXPECT_GT(shelltest::pixelsOf(menu, 35, 3, 630, 14, 4), 100) << "red title text";
    // The area is counted with both edges included: x 60 to 200 gives 141 columns and y 20 to 122
    // gives 103 rows. Text in colour 8 and background in colour 0 must add up to 141 * 103 =
    // 14523, so a single pixel of another colour fails the check.
    const int listText = shelltest::pixelsOf(menu, 60, 20, 200, 122, 8);
    EXPECT_GT(listText, 300) << "dark grey menu list";
    EXPECT_EQ(listText + shelltest::pixelsOf(menu, 60, 20, 200, 122, 0), 141 * 103)
        << "nothing but text on the background";
    EXPECT_EQ(shelltest::pixelsNotOf(menu, 1, 464, 200, 478, 15), 0) << "white bottom bar";
    EXPECT_EQ(shelltest::pixelsNotOf(menu, 1, 343, 638, 462, 15), 0) << "empty white panel";
    for (const auto& [x, y] : {std::pair{0, 240},
                               {639, 240},
                               {320, 16},
                               {320, 463},
                               {320, 136},
                               {320, 341},
                               {200, 200},
                               {408, 200}}) {
        EXPECT_EQ(menu.attribute(x, y), 8) << "dark grey frame and separators at " << x << "," << y;
    }
    EXPECT_EQ(menu.attribute(178, 150), 9) << "outline of number box 1";
}

// The first f opens the colour menu and Enter picks full colour there. The default scheme would
// not do, because it has the same colour, 63, for the box fill and the background.
TEST(MainMenu, NumberBoxesAreFilledAroundTheirDigitsAndInsideTheCounters) {
    // In the full-colour scheme the fill (yellow) differs from the background (light grey).
    const auto run = runProgram("wait 10\nkey f\nwait 20\nkey Enter\nwait 30\nshot menu\n");
    const shot::Shot& menu = shotNamed(run, "menu");
    for (const auto& [x, y] :
         {std::pair{179, 142}, {197, 159}, {618, 254}, {395, 262}, {628, 264}}) {
        // The second seeds of 4 and 6 need the grid font's counters where the VGA font has them.
        EXPECT_EQ(menu.attribute(x, y), 14) << "fill at " << x << "," << y;
    }
    // Columns 177, 178 and 179 are the ground, the outline and the fill of box 1, so the fill at
    // 179 and the ground at 177 together show that the colour stays within the outline.
    EXPECT_EQ(menu.attribute(177, 142), 7) << "outside the box: the icon area";
}

struct KeyCase {
    const char* name;
    const char* key; // as the script names it
};

class KeysWithoutANumber : public testing::TestWithParam<KeyCase> {};

// Any key here that is not a number counts as 0, and so do Left and Right, unlike Up and Down.
// Function keys without a trap, such as F7 and F10, take the same way.
TEST_P(KeysWithoutANumber, ShowZeroAndOpenTheExitQuestion) {
    const auto run =
        runProgram(std::string("wait 10\nkey ") + GetParam().key + "\nwait 30\nshot after\n");
    const shot::Shot& after = shotNamed(run, "after");
    const int zero = findLine(after, ZeroChoice);
    ASSERT_GE(zero, 0);
    // The search starts at the zero, so the question has to be drawn after the echo.
    EXPECT_GT(findLine(after, ExitQuestion, zero), zero);
    // No answer is given, hence three tones and not six.
    EXPECT_EQ(run.tones.size(), 3U) << "the opening signal";
}

INSTANTIATE_TEST_SUITE_P(Dispatch, KeysWithoutANumber,
                         testing::Values(KeyCase{"Enter", "Enter"}, KeyCase{"Blank", "Space"},
                                         KeyCase{"Letter", "x"}, KeyCase{"Zero", "0"},
                                         KeyCase{"Left", "Left"}, KeyCase{"Right", "Right"},
                                         KeyCase{"UntrappedF7", "F7"},
                                         KeyCase{"UntrappedF10", "F10"}),
                         [](const auto& param) { return std::string(param.param.name); });

class RedrawKeys : public testing::TestWithParam<KeyCase> {};

// Keys 8 and 9 have no screen of their own. The picture must come out the same as before, while
// the log proves that it was really drawn again and not just left standing.
TEST_P(RedrawKeys, RedrawTheWholeMenuAndChangeNothingElse) {
    const auto run = runProgram(std::string("wait 20\nshot before\nkey ") + GetParam().key +
                                "\nwait 30\nshot after\n");
    const shot::Shot& before = shotNamed(run, "before");
    const shot::Shot& after = shotNamed(run, "after");
    // The page was cleared: the echoed digit went with the old text log.
    EXPECT_EQ(findLine(after, Title), 0);
    // The expected line is put together from the key: for "8" it becomes print 5 32 8 " 8 ".
    EXPECT_FALSE(hasLine(after, std::string(R"(print 5 32 8 " )") + GetParam().key + " \""));
    EXPECT_FALSE(hasLine(after, ExitQuestion));
    // The prompt cell at row 5, column 33 is excluded since the two shots may fall in different
    // blink phases.
    EXPECT_EQ(shelltest::differingPixelsOutsideCell(before, after, 5, 33), 0);
    EXPECT_TRUE(run.tones.empty());
}

INSTANTIATE_TEST_SUITE_P(Dispatch, RedrawKeys,
                         testing::Values(KeyCase{"Eight", "8"}, KeyCase{"Nine", "9"}),
                         [](const auto& param) { return std::string(param.param.name); });

struct SwallowCase {
    const char* name;
    const char* before; // script lines run first
};

class UpAndDown : public testing::TestWithParam<SwallowCase> {};

// Without a trap, Up and Down would be read at the prompt like Left and Right and open the exit
// question. The second case shows that they are still swallowed after another section has been
// entered and left.
TEST_P(UpAndDown, AreSwallowed) {
    const auto run = runProgram(std::string("wait 10\n") + GetParam().before +
                                "wait 20\nshot before\nkey Up\nkey Down\nwait 30\nshot after\n");
    const shot::Shot& before = shotNamed(run, "before");
    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_FALSE(hasLine(after, ZeroChoice));
    EXPECT_FALSE(hasLine(after, ExitQuestion));
    EXPECT_EQ(shelltest::differingPixelsOutsideCell(before, after, 5, 33), 0);
    EXPECT_TRUE(run.tones.empty());
}

INSTANTIATE_TEST_SUITE_P(Traps, UpAndDown,
                         testing::Values(SwallowCase{"AtStart", ""},
                                         // in, one pass, out, and back in the menu
                                         SwallowCase{"AfterTheWienSection",
                                                     "key 7\nwait 20\nkey Enter\nwait 20\n"
                                                     "key Enter\n"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MainMenu, KeyTypedWhileTheQuestionMarkShowsIsActedOnAfterTheInvertedOne) {
    // The prompt blinks "?" 4 ticks after each read and "¿" 4 ticks later; tick 13 falls in a
    // "?" phase, so the next read (about tick 16) takes the key and its cycle runs to tick 24.
    const auto run = runProgram("wait 13\nkey x\nshot during\nwait 2\nshot after\n");
    const shot::Shot& during = shotNamed(run, "during");
    const shot::Shot& after = shotNamed(run, "after");

    ASSERT_FALSE(shelltest::logLines(during).empty());
    // The newest log line tells which phase the prompt is in, so this confirms that the key really
    // came while "?" was showing.
    EXPECT_EQ(shelltest::logLines(during).back(), R"(print 5 33 8 "?")");
    EXPECT_FALSE(hasLine(during, ZeroChoice));

    const int zero = findLine(after, ZeroChoice);
    // At least 1, not 0, because the line before the zero is read next. That line must be the
    // inverted mark, which shows that the blink cycle was completed before the key was acted on.
    ASSERT_GE(zero, 1);
    EXPECT_EQ(shelltest::logLines(after).at(static_cast<std::size_t>(zero - 1)),
              R"(print 5 33 8 "¿")");
    ASSERT_FALSE(run.tones.empty());
    EXPECT_GT(run.tones.front().tick, during.tick) << "the exit signal starts after the shot";
}

// The last check point of start-up and the first menu drawing, counted in a run that ends at once.
std::int64_t checkPointsToFirstPrompt() {
    // With an empty script the run stops at the first prompt, so its total is the number of check
    // points passed until then. The tests below count back from it, which works only while
    // start-up and drawing pass the same check points in each run.
    return runProgram("").checkPoints;
}

TEST(MainMenu, InformationScreenOpenedWhileTheMenuDrawsRunsAtOnceAndTheMenuIsFinishedAfterIt) {
    // Late in the numbered boxes, after the traps were armed.
    const std::int64_t late = checkPointsToFirstPrompt() - 8;
    // F11 is delivered at the check point numbered late. The distance of 8 must keep it between
    // the first box, which has to be drawn already, and the last one, which must still be missing.
    // If the drawing gains or loses check points there, the 8 has to be adjusted.
    const auto run = runProgram("wait 10\nshot during\nkey a\nwait 20\nshot after\n",
                                {{late, platform::key::function(11)}});
    const shot::Shot& during = shotNamed(run, "during");
    const shot::Shot& after = shotNamed(run, "after");
    const std::string weiter = R"(text 466 5 6 31 0 "-> Weiter mit beliebiger Taste !")";
    const std::string lastBox = R"(print 17 79 9 "6")";

    EXPECT_TRUE(hasLine(during, weiter));
    EXPECT_TRUE(hasLine(during, R"(print 10 24 9 "1")")) << "drawn before the key";
    EXPECT_FALSE(hasLine(during, lastBox)) << "not drawn while the screen waits";

    // The log keeps the prompt line of the information screen, so comparing positions shows that
    // the last box was drawn after the screen had ended and not before it opened.
    EXPECT_GT(findLine(after, lastBox), findLine(after, weiter)) << "the rest of the menu follows";
    EXPECT_FALSE(hasLine(after, ZeroChoice)) << "the handler consumed the key";
    EXPECT_EQ(shelltest::pixelsNotOf(after, 1, 343, 638, 462, 15), 0);
}

// The trap opens the explanation in the middle of the drawing. The key a ends it, the remaining
// boxes follow, and neither F1 nor a may show up at the prompt as a zero or start the exit signal.
TEST(MainMenu, F1WhileTheMenuDrawsIsTakenByItsTrapAndNeverReachesThePrompt) {
    const std::int64_t late = checkPointsToFirstPrompt() - 8;
    const auto run = runProgram("wait 30\nshot during\nkey a\nwait 30\nshot after\n",
                                {{late, platform::key::function(1)}});
    EXPECT_TRUE(hasLine(shotNamed(run, "during"), R"(print 23 2 9 "1")")) << "its explanation";
    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_TRUE(hasLine(after, R"(print 17 79 9 "6")"));
    EXPECT_FALSE(hasLine(after, ZeroChoice));
    EXPECT_TRUE(run.tones.empty());
}

TEST(MainMenu, FunctionKeyBeforeTheTrapsAreArmedIsAnOrdinaryKey) {
    // The first check point lies before the menu has armed anything.
    const auto run = runProgram("wait 30\nshot after\n", {{1, platform::key::function(11)}});
    EXPECT_TRUE(hasLine(shotNamed(run, "after"), ExitQuestion));
}

// Only the scheme is applied and the page opened before the call, so whatever the page shows
// afterwards comes from drawBottomBarTitle. The title is logged here as one text, while the menu
// draws the same line in pieces.
TEST(MainMenu, BottomBarTitleRepaintsTheMakerLineForScreensThatPaintedOverIt) {
    shot::ShotOptions options;
    options.program = [](state::Program& p) {
        shell::applyColourScheme(p, shell::ColourScheme::WhiteBackground);
        p.page.open();
        ui::drawBottomBarTitle(p);
    };
    const auto run = shot::runShotScript("shot bar\n", std::move(options));
    const shot::Shot& bar = shotNamed(run, "bar");
    EXPECT_EQ(bar.textLogText(), "text 466 222 8 31 1 \"ein »Velmarquist♪« -Programm\"\n");
    // Two of these points are opposite corners of the filled bar, which spans x 1 to 553 and y 464
    // to 478.
    for (const auto& [x, y] : {std::pair{1, 464}, {553, 478}, {100, 464}}) {
        EXPECT_EQ(bar.attribute(x, y), 15) << "filled at " << x << "," << y;
    }
    // Each point lies one pixel beyond a different edge of the bar. They keep the 0 of the fresh
    // page, so the fill must not run over the frame or to the right of x 553.
    for (const auto& [x, y] : {std::pair{0, 470}, {554, 470}, {100, 463}, {100, 479}}) {
        EXPECT_EQ(bar.attribute(x, y), 0) << "left alone at " << x << "," << y;
    }
}

} // namespace
