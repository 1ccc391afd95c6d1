/*
 * Drives the whole program with a key script and checks what it drew and which values it holds
 * afterwards. A script goes into runProgram, which returns the named shots, the count of check
 * points and the program itself; the tests then search a shot's log for text lines, probe its
 * pixels or read the program's wien values. Where redraws matter, the run also fills text
 * histories, from which the passes are counted. Keys that must arrive in the middle of a drawing
 * cannot be placed by a script, so they are tied to a check point that two shorter runs locate
 * first. Tests start from a fresh run, so no values or kept steps carry over between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Keys.h"
#include "tests/shell/ShellScenario.h"

// The Wien section through the whole program on the headless backend, in the white-background
// scheme: slot 4 draws 8, slot 7 and slot 110 draw 6, slot 74 draws 1, slot 80 draws 8.
namespace {

using shelltest::findLine;
using shelltest::hasLine;
using shelltest::logLines;
using shelltest::runProgram;
using shelltest::shotNamed;

// Chooses the section from the menu with 7. The second wait lets the first drawing finish, so a
// script that continues from here finds the section waiting for a key.
constexpr std::string_view Enter = "wait 20\nkey 7\nwait 20\n";
// A logged text line gives row, x, colour, font and gap before the quoted text: here row 466, x
// 222, colour 8, font 31, gap 1. The row comes before x, the reverse of the pixel calls further
// down.
constexpr std::string_view MakerLine = R"x(text 466 222 8 31 1 "ein »Velmarquist♪« -Programm")x";
constexpr std::string_view MenuTitle =
    R"x(text 3 35 4 31 1 " >>>>> Durchlasskurven (Bodediagramme) von RC/RL/LC - Hoch- und )x"
    R"x(Tiefpässen <<<<< ")x";
// Only a fragment of the line, so it is looked up with anyLineHas; the constants that hold a
// complete line go to hasLine.
constexpr std::string_view ExitQuestion = "Wollen Sie das Programm wirklich verlassen";
constexpr std::string_view R1Prompt = R"x(text 310 475 6 32 0 "Wählen Sie R1 in kΩ !")x";

// Counts lines, not occurrences: a line that contains the part twice counts once.
int count(const shot::Shot& shot, std::string_view part) {
    const std::vector<std::string> lines = logLines(shot);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [part](const auto& l) {
        return l.find(part) != std::string::npos;
    }));
}
// Each redraw of the diagram writes the fo text once: counted in the text history of a shot.
int passes(const shelltest::TextHistories& histories, std::string_view shot) {
    const auto at = histories.find(shot);
    if (at == histories.end()) {
        // The failure is recorded here because -1 alone might go unnoticed: a test that compares
        // the passes of two runs would find -1 equal to -1 if both lacked the shot.
        ADD_FAILURE() << "no history of shot " << shot;
        return -1;
    }
    return static_cast<int>(std::ranges::count_if(at->second, [](const graphics::TextRecord& r) {
        // Row 293 holds two different texts: fo at x 335 and, when Uges is too high, the warning
        // at x 17. Without the exclusion a pass that shows the warning would count twice.
        return r.kind == graphics::TextRecord::Kind::Text && r.rowOrY == 293 &&
               r.text.find("kleiner wählen") == std::string::npos;
    }));
}
// The text the last pass wrote into the R1 field.
std::string lastR1Field(const shot::Shot& shot) {
    const std::vector<std::string> lines = logLines(shot);
    // Searched from the end, since the log can still hold the field as earlier passes wrote it.
    // The prefix needs the x as well as the row, because the R2 field is in the same row 223 at x
    // 597.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->starts_with("text 223 518 ")) {
            return *it;
        }
    }
    // An empty result equals no expected line, so a comparison with a field that was never written
    // fails.
    return {};
}
bool anyLineHas(const shot::Shot& shot, std::string_view part) {
    return count(shot, part) > 0;
}

TEST(WienSection, FirstDrawingWritesEveryTextInPlace) {
    shelltest::TextHistories histories;
    // The second argument lists keys to press at given check points; it is empty here, so only the
    // script presses keys.
    const auto run = runProgram(std::string(Enter) + "shot wien\n", {}, &histories);
    const shot::Shot& wien = shotNamed(run, "wien");
    const std::vector<std::string> expected = {
        // title, headings, version
        R"x(text 0 85 1 34 1 ">>>>                   Wien-Glied                   <<<<")x",
        R"x(text 19 427 8 31 1 "Wien-Brücken-Oszillator")x",
        R"x(text 19 5 8 31 1 "Beschreibung und Berechnungen:")x",
        R"x(text 278 5 8 31 1 "Bode-Diagramm:")x",
        R"x(text 466 555 8 31 1 "♫Tolv 03/06")x",
        // description in font 35
        R"x(text 35 4 8 35 0 "Die Reihenschaltung R1/C1 hat Hochpasscharakteristik, weil Xc1 bei )x"
        R"x(hohen Frequenzen")x",
        R"x(text 47 4 8 35 0 "niederohmiger wird. Die Parallelschaltung R2/C2 hat )x"
        R"x(Tiefpasscharakteristik, weil C2 die")x",
        R"x(text 59 4 8 35 0 "hohen Frequenzen ableitet. Am Ausgang des Wiengliedes parallel zu )x"
        R"x(R2/C2 fehlen die")x",
        R"x(text 71 4 8 35 0 "tiefen Frequenzen wegen C1 und die hohen Frequenzen wegen C2. Damit )x"
        R"x(hat U2 Band-")x",
        R"x(text 83 4 8 35 0 "passcharakteristik. Die Phasendrehung von U2 zu Uges ist bei f = fo )x"
        R"x(immer 0   . Bei f < fo")x",
        R"x(text 95 4 8 35 0 "ist der Phasenwinkel positiv bis gegen +90°    und bei f > fo ist phi )x"
        R"x(negativ bis gegen -90  .")x",
        R"x(text 107 4 8 35 0 "Die Berechnungen für jede Frequenz = Bode-Diagramm erfolgen mit Hilfe )x"
        R"x(der Zeigerbilder")x",
        R"x(text 119 4 8 35 0 "und der komplexen Rechnung für die Teilschaltungen R1/C1 und R2/C2 in )x"
        R"x(der unten")x",
        R"x(text 131 4 8 35 0 "angegebenen Reihenfolge. In der nebenstehenden Schaltung wird die )x"
        R"x(Frequenz fo mit")x",
        R"x(text 143 4 8 35 0 "der größten Amplitude und mit phi = 0   zurückgekoppelt und als )x"
        R"x(Oszillatorfrequenz erregt.")x",
        // procedure in font 32
        R"x(text 156 5 8 32 0 "1. Xc1=1/(2∙π∙f∙C1)")x",
        R"x(text 166 5 8 32 0 "2. Z1=√(R1²+Xc1²)")x",
        R"x(text 176 5 8 32 0 "3. phi1=arctan(Xc1/R1)")x",
        R"x(text 186 5 8 32 0 "4. G2=1/R2")x",
        R"x(text 196 5 8 32 0 "5. Bc2=2∙π∙f∙C2")x",
        R"x(text 206 5 8 32 0 "6. Z2=1/Y2=1/√(G2²+Bc2²)")x",
        R"x(text 216 5 8 32 0 "7. phi2=arctan(Bc2/G2)")x",
        R"x(text 226 5 8 32 0 "8. RealteilZ2=Z2∙cos(phi2)")x",
        R"x(text 236 5 8 32 0 "9. ImaginärteilZ2=Z2∙sin(phi2)")x",
        R"x(text 246 5 8 32 0 "10.RealteilZges=R1+RealteilZ2")x",
        R"x(text 256 5 8 32 0 "11. ImaginärteilZges=Xc1+ImaginärteilZ2")x",
        R"x(text 266 5 8 32 0 "12. Zges=√(Realt.Zges²+Imagt.Zges²)")x",
        R"x(text 156 133 8 32 0 "13. U2=Uges∙Z2/Zges")x",
        R"x(text 166 133 8 32 0 "14. phiU2=phiges-phi2")x",
        // formula boxes
        R"x(text 258 455 1 32 1 "2∙π∙√(R1∙C1∙R2∙C2)")x",
        R"x(text 257 580 8 32 1 "allgemein")x",
        R"x(text 275 454 8 32 1 "<= für           =>")x",
        R"x(text 275 565 1 32 1 "U2=Uges/3")x",
        // legend
        R"x(text 466 4 8 31 1 "Uges<>")x",
        R"x(text 466 52 6 31 1 "F1/F2")x",
        R"x(text 466 95 8 31 1 "R1<>=")x",
        R"x(text 466 387 8 31 1 "neue Werte:")x",
        R"x(text 466 466 6 31 1 "F10")x",
        R"x(text 466 492 6 31 1 "<┘=Menü")x",
        // the values: the defaults, fo and U2 at fo
        R"x(text 223 518 8 32 1 "10kΩ")x",
        R"x(text 233 518 8 32 1 "10nF")x",
        R"x(text 223 597 8 32 1 "10kΩ")x",
        R"x(text 233 597 8 32 1 "10nF")x",
        R"x(text 120 468 1 35 0 "24.0Vss")x",
        R"x(text 293 335 6 35 0 "fo= 1.59kHz")x",
        R"x(text 180 552 1 35 0 "= 8.0Vss")x",
    };
    for (const std::string& line : expected) {
        // EXPECT rather than ASSERT, so that one run reports every missing line and not just the
        // first.
        EXPECT_TRUE(hasLine(wien, line)) << line;
    }
    EXPECT_EQ(passes(histories, "wien"), 1) << "no redraw before the first key";
}

// Font 35 has no degree sign: font 32's follow the lines that leave room for them.
TEST(WienSection, DegreeSignsFollowTheirLines) {
    const auto run = runProgram(std::string(Enter) + "shot wien\n");
    const shot::Shot& wien = shotNamed(run, "wien");
    const int phaseLine = findLine(wien, R"x(text 95 4 8 35 0 "ist der Phasenwinkel positiv bis )x"
                                         R"x(gegen +90°    und bei f > fo ist phi negativ bis )x"
                                         R"x(gegen -90  .")x");
    // A missing line gives a negative index. The comparisons below would then be made against 0, 1
    // and 2, which says nothing about the order, so the test stops here.
    ASSERT_GE(phaseLine, 0);
    // This sign belongs to the line in row 83, yet it is drawn only after the line in row 95,
    // together with that line's own two signs. Signs sit one row below the row of their text: 83
    // gives 84, 95 gives 96 and 143 gives 144. The indexes pin the order of drawing as well as the
    // places.
    EXPECT_EQ(findLine(wien, R"x(text 84 363 8 32 0 "°")x"), phaseLine + 1);
    EXPECT_EQ(findLine(wien, R"x(text 96 205 8 32 0 "°")x"), phaseLine + 2);
    EXPECT_EQ(findLine(wien, R"x(text 96 414 8 32 0 "°")x"), phaseLine + 3);
    const int feedbackLine =
        findLine(wien, R"x(text 143 4 8 35 0 "der größten Amplitude und mit phi = 0   )x"
                       R"x(zurückgekoppelt und als Oszillatorfrequenz erregt.")x");
    ASSERT_GE(feedbackLine, 0);
    EXPECT_EQ(findLine(wien, R"x(text 144 181 8 32 0 "°")x"), feedbackLine + 1);
}

// Glyph 18 is the key cap, 21 to 24 the arrows inside it, each cap after its arrow.
TEST(WienSection, LegendKeyIconsShowTheDecreasingKeyFirst) {
    const auto run = runProgram(std::string(Enter) + "shot wien\n");
    const shot::Shot& wien = shotNamed(run, "wien");
    // Each x is the left edge of a key cap. The arrows are written as the characters the log shows
    // for their codes, so they need not look like the glyphs font 31 draws.
    const struct {
        int x;
        const char* arrow;
    } icons[] = {{133, "▬"}, {148, "§"}, {199, "↑"}, {214, "↨"}}; // codes 22, 21, 24, 23
    for (const auto& icon : icons) {
        // The arrow is set two pixels right of the cap and two rows below its top: for the cap at
        // x 133 the log has the arrow at row 468, x 135, followed directly by the cap at row 466,
        // x 133.
        const int arrow = findLine(wien, "text 468 " + std::to_string(icon.x + 2) + " 6 31 1 \"" +
                                             icon.arrow + "\"");
        EXPECT_GE(arrow, 0) << icon.x;
        EXPECT_EQ(findLine(wien, "text 466 " + std::to_string(icon.x) + R"x( 6 31 1 "↕")x"),
                  arrow + 1)
            << icon.x;
        // The arrow sits inside the cap with a blank pixel between them.
        EXPECT_EQ(wien.attribute(icon.x + 1, 467), 15) << icon.x;
        // Here x comes first and then y. Column x is the cap's own edge in colour 6, while the
        // column after it still shows the background, 15.
        EXPECT_EQ(wien.attribute(icon.x, 467), 6) << icon.x;
    }
}

TEST(WienSection, AnyOtherKeyMakesOnePassThenTheMakerLineAndTheNextKeyTheMenu) {
    shelltest::TextHistories histories;
    const auto run = runProgram(std::string(Enter) +
                                    "key Enter\nwait 20\nshot leaving\nkey x\nwait 30\nshot menu\n",
                                {}, &histories);
    const shot::Shot& leaving = shotNamed(run, "leaving");
    // One pass from the first drawing and one from Enter, which is no section key but still gets
    // its redraw before the section ends.
    EXPECT_EQ(passes(histories, "leaving"), 2);
    // Being the last line of the log, the maker line shows that nothing was written after it and
    // that the section has reached its final wait.
    EXPECT_EQ(logLines(leaving).back(), MakerLine);
    // The checked area ends at x 200 and so covers the left part of the legend; the version text
    // at x 555 lies outside it and must survive, as the next check requires.
    EXPECT_EQ(shelltest::pixelsNotOf(leaving, 2, 465, 200, 477, 15), 0) << "the legend is gone";
    EXPECT_TRUE(hasLine(leaving, R"x(text 466 555 8 31 1 "♫Tolv 03/06")x"));

    const shot::Shot& menu = shotNamed(run, "menu");
    EXPECT_TRUE(hasLine(menu, MenuTitle));
    // Had x stayed in the buffer after ending the wait, the menu would have read it next and
    // answered with the exit question.
    EXPECT_FALSE(anyLineHas(menu, ExitQuestion)) << "the key that ends the wait is taken";
}

// A drawing takes no virtual time: half way between the check points of a run that ends just
// before it and one that ends just after it lies a check point inside it.
std::int64_t checkPointInside(const std::string& before, const std::string& after) {
    // Both scripts run the same way up to the drawing, so the difference between their counts is
    // what the drawing adds. With counts of 5000 and 9000, for example, the result would be 7000.
    const std::int64_t start = runProgram(before).checkPoints;
    const std::int64_t end = runProgram(after).checkPoints;
    // A difference above 1000 keeps the midpoint at least 500 check points from either end. If the
    // drawing moved outside the two scripts' gap, the difference would shrink and this would
    // report it. ASSERT is not possible in a function that returns a value.
    EXPECT_GT(end - start, 1000) << "the drawing lies between the two runs' ends";
    return (start + end) / 2;
}

TEST(WienSection, AKeyPressedWhileTheScreenIsDrawnWaitsForTheNextKeyThenLeaves) {
    // The first drawing falls between 2 and 3 units of waiting after the 7. The two scripts must
    // keep bracketing it, so a change to when the section starts drawing means choosing new waits.
    const std::int64_t drawing =
        checkPointInside("wait 20\nkey 7\nwait 2\n", "wait 20\nkey 7\nwait 3\n");
    shelltest::TextHistories histories;
    // The x arrives during the first drawing and Down only after the shot. Down brings the second
    // pass, and after it the section leaves, although Down by itself would have kept it open.
    const auto run = runProgram(std::string(Enter) + "shot drawn\nkey Down\nwait 20\nshot after\n",
                                {{drawing, "x"}}, &histories);
    const shot::Shot& drawn = shotNamed(run, "drawn");
    EXPECT_EQ(passes(histories, "drawn"), 1) << "the key stays in the buffer";
    EXPECT_FALSE(anyLineHas(drawn, "Velmarquist"));
    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_EQ(passes(histories, "after"), 2);
    EXPECT_EQ(logLines(after).back(), MakerLine);
    EXPECT_FLOAT_EQ(run.program->wien.R1, 10000) << "the section key ran the do-nothing handler";
}

TEST(WienSection, FirstPressOfASectionKeyDoesNothingThenEachPressSteps) {
    shelltest::TextHistories histories;
    const auto run =
        runProgram(std::string(Enter) + "key Down\nwait 20\nshot first\nkey Down\nwait 20\nshot "
                                        "second\nkey Down\nwait 20\nshot third\n",
                   {}, &histories);
    const shot::Shot& first = shotNamed(run, "first");
    EXPECT_EQ(passes(histories, "first"), 2) << "the press still starts a pass";
    // The field is written again with its old value, so the pass count and not the text shows that
    // the press was noticed.
    EXPECT_EQ(lastR1Field(first), R"x(text 223 518 8 32 1 "10kΩ")x");
    // The step comes from the value before the press: 10000 goes down by 1000 to 9000, and from
    // 9000 the step is only 100, which gives the 8900 of the third shot.
    EXPECT_EQ(lastR1Field(shotNamed(run, "second")), R"x(text 223 518 8 32 1 "9.0kΩ")x");
    EXPECT_EQ(lastR1Field(shotNamed(run, "third")), R"x(text 223 518 8 32 1 "8.9kΩ")x");
    EXPECT_EQ(passes(histories, "third"), 4);
    EXPECT_FLOAT_EQ(run.program->wien.R1, 8900);
}

TEST(WienSection, EveryKeyStepsItsValue) {
    struct Case {
        const char* key;
        // A pointer to member lets one loop read whichever value the key is meant to change.
        float circuits::WienValues::*value;
        float expected;
    };
    const Case cases[] = {
        {"F1", &circuits::WienValues::Uges, 23.9F}, {"F2", &circuits::WienValues::Uges, 24.1F},
        {"Down", &circuits::WienValues::R1, 9000},  {"Up", &circuits::WienValues::R1, 11000},
        {"Left", &circuits::WienValues::C1, 9E-9F}, {"Right", &circuits::WienValues::C1, 1.1E-8F},
        {"F3", &circuits::WienValues::R2, 9000},    {"F4", &circuits::WienValues::R2, 11000},
        {"F5", &circuits::WienValues::C2, 9E-9F},   {"F6", &circuits::WienValues::C2, 1.1E-8F},
    };
    for (const Case& c : cases) {
        // The first press only starts a pass.
        const auto run = runProgram(std::string(Enter) + "key " + c.key + "\nwait 20\nkey " +
                                    c.key + "\nwait 20\n");
        // The tolerance is relative because the values range from 9E-9 to 11000: for C1 at 9E-9 it
        // is 9E-14, far below the step of 1E-9, whereas a fixed tolerance suited to the
        // resistances would accept any capacitance.
        EXPECT_NEAR(run.program->wien.*c.value, c.expected, std::fabs(c.expected) * 1E-5) << c.key;
    }
}

// A press during a pass changes its value at once, and the wait that follows the pass reacts
// only to presses made after it began.
TEST(WienSection, APressDuringAPassStepsAtOnceAndStartsNoFurtherPass) {
    const std::string firstPass = std::string(Enter) + "key Down\nwait 20\n";
    // The two scripts differ only in the second Down, so the midpoint lies in the pass that this
    // press starts. No wait is needed after it, since drawing takes no virtual time.
    const std::int64_t secondPass = checkPointInside(firstPass, firstPass + "key Down\n");
    const std::string script = firstPass + "key Down\nwait 20\nshot end\n";
    shelltest::TextHistories plainHistories;
    shelltest::TextHistories pressedHistories;
    const auto plain = runProgram(script, {}, &plainHistories);
    // The script is the same as in the plain run; the extra Down is the only difference, so any
    // difference in the results comes from it.
    const auto pressed = runProgram(script, {{secondPass, platform::key::Down}}, &pressedHistories);
    EXPECT_FLOAT_EQ(plain.program->wien.R1, 9000);
    // The first Down does nothing, the second gives 9000, and the one during the pass takes the
    // next step of 100.
    EXPECT_FLOAT_EQ(pressed.program->wien.R1, 8900);
    // Compared with the plain run instead of a fixed number: the extra press changes R1 without
    // adding a redraw.
    EXPECT_EQ(passes(pressedHistories, "end"), passes(plainHistories, "end"));
}

TEST(WienSection, F10TypesAllFiveValues) {
    // F10 is pressed twice because the first press of a section key only starts a pass. The
    // entries follow in the order R1, C1, R2, C2, Uges, each closed with Enter.
    const auto run = runProgram(std::string(Enter) +
                                "key F10\nwait 20\nkey F10\nwait 10\nshot r1\n"
                                "type 5.6\nkey Enter\ntype 22n\nkey Enter\ntype 68\nkey Enter\n"
                                "type 1.5u\nkey Enter\ntype 12\nkey Enter\nwait 20\nshot done\n");
    const shot::Shot& r1 = shotNamed(run, "r1");
    EXPECT_TRUE(hasLine(r1, R1Prompt));
    EXPECT_TRUE(hasLine(r1, R"x(print 22 63 6 "?")x"));
    const shot::Shot& done = shotNamed(run, "done");
    for (const char* line : {R"x(text 223 518 8 32 1 "5.6kΩ")x", R"x(text 233 518 8 32 1 "22nF")x",
                             R"x(text 223 597 8 32 1 "68kΩ")x", R"x(text 233 597 8 32 1 "1.5µF")x",
                             R"x(text 120 468 1 35 0 "12.0Vss")x"}) {
        EXPECT_TRUE(hasLine(done, line)) << line;
    }
    const circuits::WienValues& v = run.program->wien;
    // Resistances are typed in kΩ, so 5.6 becomes 5600 and 68 becomes 68000. Capacitances carry
    // their unit letter: 22n is 22E-9 and 1.5u is 1.5E-6.
    EXPECT_FLOAT_EQ(v.R1, 5600);
    EXPECT_FLOAT_EQ(v.C1, 22E-9F);
    EXPECT_FLOAT_EQ(v.R2, 68000);
    EXPECT_FLOAT_EQ(v.C2, 1.5E-6F);
    EXPECT_FLOAT_EQ(v.Uges, 12);
    // Outside the entry Enter leaves the section, so this also shows that the last Enter was used
    // up by the entry.
    EXPECT_FALSE(anyLineHas(done, "Velmarquist")) << "the section goes on after the entry";
}

std::string f2Presses(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += "key F2\n";
    }
    return s;
}

// U2 at fo is Uges / 3: above 12 Vss the warning, above 13 Vss the section ends.
TEST(WienSection, F2RaisesUgesToTheWarningAndTheLimitThatLeaves) {
    const auto run =
        runProgram(std::string(Enter) + "key F2\n" + f2Presses(121) + "wait 10\nshot warning\n" +
                   f2Presses(30) + "wait 10\nshot limit\nkey F1\nwait 30\nshot menu\n");
    const shot::Shot& warning = shotNamed(run, "warning");
    EXPECT_TRUE(hasLine(warning, R"x(text 120 468 1 35 0 "36.1Vss")x"));
    // The warning comes last in its pass, after the values have been written, and the section
    // stays open.
    EXPECT_EQ(logLines(warning).back(), R"x(text 293 17 6 31 0 "Uges kleiner wählen !")x");
    EXPECT_FALSE(anyLineHas(warning, "Velmarquist"));

    const shot::Shot& limit = shotNamed(run, "limit");
    EXPECT_TRUE(hasLine(limit, R"x(text 120 468 1 35 0 "39.1Vss")x"));
    EXPECT_EQ(logLines(limit).back(), MakerLine);
    // The keys pressed after the limit found the final wait.
    EXPECT_NEAR(run.program->wien.Uges, 39.1F, 1E-3F) << "F1 in the final wait steps nothing";
    EXPECT_TRUE(hasLine(shotNamed(run, "menu"), MenuTitle));
}

TEST(WienSection, NoSectionKeyActsInTheFinalWait) {
    for (const char* key : {"F1", "F5", "F10", "Down", "Left"}) {
        // Enter is no section key, so it brings the section to its final wait, and the key under
        // test is the one that ends that wait.
        const auto run = runProgram(std::string(Enter) + "key Enter\nwait 20\nkey " + key +
                                    "\nwait 30\nshot after\n");
        const shot::Shot& after = shotNamed(run, "after");
        EXPECT_TRUE(hasLine(after, MenuTitle)) << key << " ends the wait like any key";
        EXPECT_FALSE(anyLineHas(after, "Wählen Sie R1")) << key;
        EXPECT_FALSE(anyLineHas(after, "zurück mit RETURN")) << key << " opens no explanation";
        EXPECT_FLOAT_EQ(run.program->wien.R1, 10000) << key;
        EXPECT_FLOAT_EQ(run.program->wien.C1, 1E-8F) << key;
        EXPECT_FLOAT_EQ(run.program->wien.C2, 1E-8F) << key;
        EXPECT_FLOAT_EQ(run.program->wien.Uges, 24) << key;
    }
}

TEST(WienSection, ReEntryShowsTheDefaults) {
    shelltest::TextHistories histories;
    const auto run =
        runProgram(std::string(Enter) + "key Down\nkey Down\nkey F2\nkey F6\nwait 20\n"
                                        "key Enter\nwait 20\nkey x\nwait 30\nkey 7\nwait 20\n"
                                        "shot again\n",
                   {}, &histories);
    const shot::Shot& again = shotNamed(run, "again");
    // The first visit made several passes, yet the count is one: the history of this shot covers
    // the second visit only.
    EXPECT_EQ(passes(histories, "again"), 1);
    for (const char* line : {R"x(text 223 518 8 32 1 "10kΩ")x", R"x(text 233 597 8 32 1 "10nF")x",
                             R"x(text 120 468 1 35 0 "24.0Vss")x"}) {
        EXPECT_TRUE(hasLine(again, line)) << line;
    }
}

// F10 and the cursor keys are the section's: in the menu they are ordinary keys that lead to the
// exit question, and none of the section's actions runs there.
TEST(WienSection, AfterLeavingTheMenuTakesF10AndTheCursorKeysAsItsOwn) {
    // The two Downs leave R1 at 9000, a value that differs from the default, so a handler still
    // active in the menu would show as a further change. That R1 is still 9000 in the menu also
    // means that leaving does not restore the defaults.
    const std::string visit = std::string(Enter) +
                              "key Down\nwait 20\nkey Down\nwait 20\nkey Enter\nwait 20\n"
                              "key x\nwait 40\n";
    for (const char* key : {"F10", "Left", "Right", "Up", "Down"}) {
        const auto run = runProgram(visit + "key " + key + "\nwait 40\nshot menu\n");
        const shot::Shot& menu = shotNamed(run, "menu");
        // Up and Down are the exceptions among these keys: the menu takes them without asking the
        // exit question. The string_view makes the comparison one of contents and not of pointers.
        const bool swallowed = std::string_view(key) == "Up" || std::string_view(key) == "Down";
        EXPECT_EQ(anyLineHas(menu, ExitQuestion), !swallowed) << key;
        EXPECT_FALSE(anyLineHas(menu, "Wählen Sie R1")) << key;
        EXPECT_FLOAT_EQ(run.program->wien.R1, 9000) << key;
        // C1 would reveal a handler still acting on Left or Right, as R1 does for Up and Down and
        // the missing prompt does for F10.
        EXPECT_FLOAT_EQ(run.program->wien.C1, 1E-8F) << key;
    }
}

} // namespace
