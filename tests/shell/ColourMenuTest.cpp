/*
 * Drives the program from key scripts and checks that choosing a colour scheme fills the colour
 * slots and repaints the menu in it. The scripts go through runProgram, whose result holds both
 * the final program state and the named shots, so one run can be checked as slot values and as
 * pixels. The echo tests call showColourMenu directly instead, and the start test hands the scheme
 * to runBodelab without pressing a key. Expected colours stand in tables where the position of a
 * value, not a label, ties it to its slot.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "shell/ColourMenu.h"
#include "shell/ColourSchemes.h"
#include "shell/Startup.h"
#include "state/ColourSlots.h"
#include "tests/shell/ShellScenario.h"

namespace {

using shelltest::hasLine;
using shelltest::runProgram;
using shelltest::shotNamed;

// Slots 1 to 10 are everything the menu shows.
constexpr std::array<int, 10> MenuSlots = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Slots other screens show whose columns do not follow the usual pattern.
constexpr std::array<int, 6> IrregularSlots = {65, 67, 70, 72, 86, 110};

// The two arrays run parallel to MenuSlots and IrregularSlots, so a value must stay at the index
// of its slot: menuSlots[4] belongs to slot 5, the background, and irregularSlots[0] to slot 65.
// The values are EGA colours, which go up to 63, not four-bit pixel attributes.
struct SchemeCase {
    const char* name;
    const char* key;
    std::array<int, 10> menuSlots;
    std::array<int, 6> irregularSlots;
};

// The f opens the colour menu and the given key picks in it, so passing "f" presses f twice, the
// second time for the black background. The panel is shot twice, 4 ticks apart, to catch both
// blink phases, and the wait of 30 lets the menu be redrawn before its own shot.
std::string pickScheme(const char* key) {
    return std::string("wait 10\nkey f\nwait 20\nshot panel\nwait 4\nshot panel-later\nkey ") +
           key + "\nwait 30\nshot menu\n";
}

class ColourMenu : public testing::TestWithParam<SchemeCase> {};

TEST_P(ColourMenu, SetsTheSchemeAndRedrawsTheMenuInIt) {
    const SchemeCase& c = GetParam();
    const auto run = runProgram(pickScheme(c.key));
    const state::ColourSlots& colours = run.program->colours;
    for (std::size_t i = 0; i < MenuSlots.size(); ++i) {
        EXPECT_EQ(colours[MenuSlots[i]], c.menuSlots[i]) << "slot " << MenuSlots[i];
    }
    for (std::size_t i = 0; i < IrregularSlots.size(); ++i) {
        EXPECT_EQ(colours[IrregularSlots[i]], c.irregularSlots[i]) << "slot " << IrregularSlots[i];
    }

    const shot::Shot& menu = shotNamed(run, "menu");
    // The background is compared with the whole slot value, the pixels only with its low four
    // bits. With the white background slot 5 holds 63, so backgroundEga must be 63 while the panel
    // shows 63 & 15 = 15.
    EXPECT_EQ(menu.backgroundEga, c.menuSlots[4]);
    EXPECT_EQ(menu.attribute(5, 8), c.menuSlots[0] & 15) << "title bar";
    EXPECT_EQ(menu.attribute(100, 470), c.menuSlots[1] & 15) << "bottom bar";
    EXPECT_EQ(menu.attribute(0, 240), c.menuSlots[3] & 15) << "frame";
    EXPECT_EQ(menu.attribute(320, 400), c.menuSlots[4] & 15) << "panel";
    EXPECT_EQ(menu.attribute(178, 150), c.menuSlots[7] & 15) << "number box outline";
    EXPECT_EQ(menu.attribute(179, 142), c.menuSlots[8] & 15) << "number box fill";
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, ColourMenu,
    testing::Values(
        SchemeCase{
            "FullColour", "Enter", {1, 1, 15, 15, 7, 10, 14, 9, 14, 4}, {8, 15, 7, 1, 2, 14}},
        SchemeCase{
            "WhiteBackground", "c", {14, 63, 4, 8, 63, 2, 6, 9, 63, 4}, {8, 2, 14, 15, 63, 6}},
        SchemeCase{
            "BlackBackground", "f", {14, 0, 4, 15, 0, 10, 12, 9, 0, 4}, {0, 10, 8, 8, 0, 14}},
        SchemeCase{
            "WhiteMonochrome", "s", {63, 63, 8, 8, 63, 8, 8, 8, 63, 8}, {8, 8, 15, 15, 63, 6}},
        SchemeCase{
            "BlackMonochrome", "w", {0, 0, 15, 15, 0, 15, 15, 15, 0, 15}, {0, 15, 8, 8, 0, 14}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ColourMenuPanel, ListsTheSchemesWithTheEnterArrowAndBlinksItsPrompt) {
    const auto run = runProgram(pickScheme("c"));
    const shot::Shot& panel = shotNamed(run, "panel");
    for (
        const char* line : {
            R"(text 360 30 8 31 1 "* Farbdarstellung in vollen Farben                        ")",
            R"(text 375 30 8 31 1 "* Hintergrund weiß,    sonst farbig für Windows-Farbdruck ")",
            R"(text 420 30 8 31 1 "* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig")",
            R"(text 360 470 8 31 1 "=  RETURN = ")",
            R"(text 420 470 8 31 1 "=  w ")",
            R"(text 363 558 8 31 1 "•")",
            R"(text 360 562 8 31 1 "─")",
            R"(text 359 568 8 31 1 "┘")",
        }) {
        EXPECT_TRUE(hasLine(panel, line)) << line;
    }
    // One blink phase apart: "?" in one shot, "¿" in the other, each drawn over the erased other.
    const shot::Shot& later = shotNamed(run, "panel-later");
    // Which phase the first shot catches depends on timing, so it is looked up instead of assumed.
    // A missing phase still fails below, since one shot must hold "?" and the other "¿".
    const bool questionFirst = hasLine(panel, R"(text 390 560 4 31 0 "?")");
    const shot::Shot& question = questionFirst ? panel : later;
    const shot::Shot& inverted = questionFirst ? later : panel;
    EXPECT_TRUE(hasLine(question, R"(text 390 560 4 31 0 "?")"));
    EXPECT_TRUE(hasLine(inverted, R"(text 390 560 2 31 0 "¿")"));
    // The log lines alone would not prove that the old mark was erased, so the pixels of the
    // prompt are counted as well: "?" is drawn in colour 4 and "¿" in colour 2, and neither shot
    // may contain the colour of the other mark.
    EXPECT_GT(shelltest::pixelsOf(question, 560, 390, 575, 405, 4), 0);
    EXPECT_EQ(shelltest::pixelsOf(question, 560, 390, 575, 405, 2), 0);
    EXPECT_GT(shelltest::pixelsOf(inverted, 560, 390, 575, 405, 2), 0);
    EXPECT_EQ(shelltest::pixelsOf(inverted, 560, 390, 575, 405, 4), 0);
    // "c" chose the white background.
    EXPECT_EQ(run.program->colours[state::slot::Background], 63);
}

class KeysThatChooseNothing : public testing::TestWithParam<const char*> {};

// The reference is a run that never opens the colour menu, so the test needs no table of default
// colours. The choice depends on case: C, F, S and W must change nothing although the small
// letters each pick a scheme.
TEST_P(KeysThatChooseNothing, LeaveEveryColourAsItWas) {
    const auto unchanged = runProgram("wait 10\n");
    const auto run = runProgram(pickScheme(GetParam()));
    EXPECT_EQ(run.program->colours.values, unchanged.program->colours.values);
    EXPECT_NE(shotNamed(run, "menu").textLogText().find("Wählen Sie !"), std::string::npos)
        << "back in the menu";
}

INSTANTIATE_TEST_SUITE_P(UpperCaseAndOthers, KeysThatChooseNothing,
                         testing::Values("C", "F", "S", "W", "x", "0", "Escape", "ä", "F7"));

// Keys without a letter echo as their codes look in the PC character set: Enter is 13, shown as a
// note, and F7 arrives as 0 followed by 65, shown as a blank and "A".
struct EchoCase {
    const char* name;
    const char* key;  // as the script names it
    const char* echo; // as the text log shows it
};

class ColourMenuEcho : public testing::TestWithParam<EchoCase> {};

// The panel alone, so that the echo is not cleared away by the menu that follows it.
TEST_P(ColourMenuEcho, ShowsTheKeyAtRow27Column73AndStaysOnThatRow) {
    shot::ShotOptions options;
    options.program = [](state::Program& p) {
        // Scheme, page and text colour are set by hand because showColourMenu runs here without
        // the start-up that precedes it in the other tests. The white background gives the main
        // text colour 8, which is the 8 in the expected print line.
        shell::applyColourScheme(p, shell::ColourScheme::WhiteBackground);
        p.page.open();
        p.page.setColour(p.colour(state::slot::MainText), p.colour(state::slot::Background));
        shell::showColourMenu(p);
    };
    const auto run = shot::runShotScript(std::string("key ") + GetParam().key + "\nwait 20\n",
                                         std::move(options));
    // This has to hold before the log is read: the program function ends when showColourMenu
    // returns, so the last record is then the final thing the panel printed.
    ASSERT_TRUE(run.programEnded) << run.message;
    const auto& log = run.textLog->records();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(shot::textLogText(std::vector{log.back()}),
              std::string("print 27 73 8 \"") + GetParam().echo + "\"\n");
    EXPECT_EQ(run.program->page.cursorRow(), 27) << "no line end";
}

INSTANTIATE_TEST_SUITE_P(Keys, ColourMenuEcho,
                         testing::Values(EchoCase{"Letter", "s", "s"}, EchoCase{"Umlaut", "ä", "ä"},
                                         EchoCase{"Enter", "Enter", "♪"},
                                         EchoCase{"UntrappedFunctionKey", "F7", " A"}),
                         [](const auto& param) { return std::string(param.param.name); });

// Every scheme sets the LC damping prompt's colour, so it never keeps that of an earlier one
// (nor 0, the ground of the black schemes, from start-up).
TEST(ColourMenuPanel, EverySchemeSetsTheDampingPromptColour) {
    EXPECT_EQ(runProgram("wait 10\n").program->colours[state::slot::LcPrompt], 2)
        << "the default scheme";
    // Enter picks full colour first. After that one f opens the menu again and the next picks the
    // black background.
    const auto run = runProgram("wait 10\nkey f\nwait 20\nkey Enter\nwait 30\nkey f\nwait 20\n"
                                "key f\nwait 30\n");
    EXPECT_EQ(run.program->colours[state::slot::LcPrompt], 10);
    EXPECT_EQ(run.program->colours[state::slot::Background], 0) << "the black-background scheme";
}

} // namespace

namespace {

// The command line's --scheme: the menu opens in that scheme, as if it had been chosen.
TEST(StartScheme, TheMenuOpensInTheSchemeAskedForAtStart) {
    struct Case {
        shell::ColourScheme scheme;
        int menuBackground; // slot 5, the EGA colour attribute 0 shows
        int mainText;       // slot 4
    };
    for (const Case& c :
         {Case{shell::ColourScheme::FullColour, 7, 15}, Case{shell::ColourScheme::BlackMono, 0, 15},
          Case{shell::ColourScheme::WhiteBackground, 63, 8}}) {
        shot::ShotOptions options;
        // c is captured by reference, so the program has to run within this pass of the loop.
        options.program = [&c](state::Program& p) { shell::runBodelab(p, c.scheme); };
        const auto run = shot::runShotScript("wait 30\nshot menu\n", options);
        const shot::Shot& menu = shotNamed(run, "menu");
        EXPECT_EQ(menu.backgroundEga, c.menuBackground);
        EXPECT_EQ(run.program->colours[state::slot::MainText], c.mainText);
    }
}

} // namespace
