/*
 * Runs the whole program from a key script, once for each pairing of screen and colour scheme, and
 * checks the result in two layers. The text log is compared line by line with a template whose
 * slot numbers are first turned into the attributes of the running scheme. Single pixels and pixel
 * counts then cover what the log does not record, such as frames, fills and dotted lines. The
 * expected colours are stored as slots throughout, so one table row serves both schemes. A second
 * shot, taken after a key press, shows what the screen leaves behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "tests/shell/ShellScenario.h"

// Each of F1 to F6 on the menu, in two colour schemes whose slots of texts and marks all differ:
// its texts, badge, highlight, diagram, sketch frame and mark, and the blank panel after a key.
namespace {

using shelltest::logLines;
using shelltest::pixelsNotOf;
using shelltest::runProgram;
using shelltest::shotNamed;

// Text log lines with "{N}" for the attribute colour slot N draws in.
const std::string FirstOrderPhaseScale = R"L(text 346 607 {77} 32 1 "+90°"
text 360 615 {77} 32 1 "Φ"
text 377 615 {77} 32 1 "0°"
text 407 607 {77} 32 1 "-90°"
)L";

// These shared pieces must stay above the logs that append them: strings at namespace scope are
// constructed in the order of their definitions, and a log built earlier would read a string that
// does not exist yet.
const std::string RcFrequencyAxis =
    "text 415 365 {4} 32 1 \"10         100          1k        10k  → f 100kHz\"\n";
// Differs from the RC axis only in its blanks: ten before "100" and nine after it, instead of nine
// and ten. The "1k" therefore keeps its column while "100" moves one to the right.
const std::string LcFrequencyAxis =
    "text 415 365 {4} 32 1 \"10          100         1k        10k  → f 100kHz\"\n";

// The raw strings need the delimiter L because lines such as "fg = 1/(2∙π∙R∙C)" contain a
// parenthesis followed by a quote, which would end a plain raw string. Lines stand in the order
// they are logged, and trailing blanks inside the quotes count in the comparison.
const std::string F1Log = R"L(print 23 2 {81} "1"
text 348 25 {4} 35 1 "Der RC-Tiefpass ist ein frequenzabhängiger Spannungs-    "
text 360 25 {4} 35 1 "teiler.  Xc wird mit zunehmender Frequenz kleiner, somit"
text 372 25 {4} 35 1 "auch die Ausgangsspannung U2 = Uc.                      "
text 384 5 {4} 35 1 "U2 und Phasenverschiebung Φ folgen den Formeln:"
text 400 15 {7} 32 1 "U2 = Uc = U1∙Xc/Z  "
text 400 150 {7} 32 1 "und    tan Φ = -R/Xc"
text 414 5 {4} 35 1 "Die Amplituden und die Phasen lassen sich aus"
text 426 5 {4} 35 1 "dem Zeigerbild ableiten. Dargestellt ist es für die"
text 438 5 {4} 35 1 "Grenzfrequenz fg, bei der die Ausgangsspannung"
text 450 5 {4} 35 1 "U2 noch         der Eingangsspannung U1 beträgt."
text 452 57 {78} 32 1 "1/√2"
text 438 335 {4} 32 1 "Φ=Phasenwinkel"
text 448 335 {4} 32 1 "zwischen U2/U1"
text 401 335 {74} 35 1 "U1"
text 423 350 {74} 35 1 "UR"
text 447 290 {74} 35 1 "Uc"
text 420 290 {7} 32 1 "-Φ"
)L" + RcFrequencyAxis + R"L(text 360 361 {74} 32 1 "↑"
text 370 354 {74} 35 1 "Uc"
text 348 362 {74} 32 1 "1"
text 407 361 {74} 32 1 "0"
)L" + FirstOrderPhaseScale +
                          R"L(text 430 448 {7} 32 1 "fg = 1/(2∙π∙R∙C)"
text 440 446 {77} 32 1 "Φg = -45°"
text 450 446 {4} 32 1 "Ug = U1/√2"
)L";

// The prose of F2 to F4 after its first three lines.
const std::string SecondOrderFormulasIntro =
    "text 384 5 {4} 35 1 \"U2 und Phasenverschiebung Φ folgen den Formeln:\"\n";
const std::string FirstOrderProseEnd =
    R"L(text 424 5 {4} 35 1 "Die Amplituden und die Phasen lassen sich aus"
text 436 5 {4} 35 1 "dem Zeigerbild ableiten. Dargestellt ist es für"
text 448 5 {4} 35 1 "die Grenzfrequenz fg."
text 451 140 {4} 32 1 "Φ=Phasenwinkel U2/U1"
)L";

// The arrow, name, 1 and 0 of the output scale use slot 6 here and in F4, but slot 74 in F1 and
// F3.
const std::string F2Log = R"L(print 23 2 {81} "2"
text 348 25 {4} 35 1 "Der RC-Hochpass ist ein frequenzabhängiger Spannungs-    "
text 360 25 {4} 35 1 "teiler.  Xc wird mit zunehmender Frequenz kleiner, somit"
text 372 25 {4} 35 1 "wird die Ausgangsspannung U2 = UR größer.               "
)L" + SecondOrderFormulasIntro +
                          R"L(text 400 45 {7} 32 1 "       U2 = UR = U1∙R/Z  "
text 412 45 {7} 32 1 "    tan Φ = Xc/R          "
)L" + FirstOrderProseEnd + R"L(text 446 350 {74} 35 1 "U1"
text 395 295 {74} 35 1 "UR"
text 422 360 {74} 35 1 "Uc"
text 429 294 {7} 32 1 "+Φ"
)L" + RcFrequencyAxis + R"L(text 360 361 {6} 32 1 "↑"
text 370 354 {6} 35 1 "UR"
text 348 362 {6} 32 1 "1"
text 407 361 {6} 32 1 "0"
)L" + FirstOrderPhaseScale +
                          R"L(text 430 448 {7} 32 1 "fg = 1/(2∙π∙R∙C)"
text 440 446 {77} 32 1 "Φg = +45°"
text 450 446 {4} 32 1 "Ug = U1/√2"
)L";

// The blank before the comma in "größer , somit" is part of the expected text, here and in F4.
const std::string F3Log = R"L(print 23 2 {8} "3"
text 348 25 {4} 35 1 "Der RL-Tiefpass ist ein frequenzabhängiger Spannungs-    "
text 360 25 {4} 35 1 "teiler.  XL wird mit zunehmender Frequenz größer , somit"
text 372 25 {4} 35 1 "wird die Ausgangsspannung U2 = UR kleiner.              "
)L" + SecondOrderFormulasIntro +
                          R"L(text 400 45 {7} 32 1 "       U2 = UR = U1∙R/Z  "
text 412 45 {7} 32 1 "    tan Φ = -XL/R         "
)L" + FirstOrderProseEnd + R"L(text 399 330 {74} 35 1 "U1"
text 423 345 {74} 35 1 "UL"
text 447 285 {74} 35 1 "UR"
text 420 285 {7} 32 1 "-Φ"
)L" + RcFrequencyAxis + R"L(text 360 361 {74} 32 1 "↑"
text 370 354 {74} 35 1 "UR"
text 348 362 {74} 32 1 "1"
text 407 361 {74} 32 1 "0"
)L" + FirstOrderPhaseScale +
                          R"L(text 430 448 {7} 32 1 "fg = R/(2∙π∙L)"
text 440 446 {77} 32 1 "Φg = -45°"
text 450 446 {4} 32 1 "Ug = U1/√2"
)L";

// The diagram labels stand at the same places as in F2, with UL where F2 has UR and UR where F2
// has Uc.
const std::string F4Log = R"L(print 23 2 {81} "4"
text 348 25 {4} 35 1 "Der RL-Hochpass ist ein frequenzabhängiger Spannungs-    "
text 360 25 {4} 35 1 "teiler.  XL wird mit zunehmender Frequenz größer , somit"
text 372 25 {4} 35 1 "auch die Ausgangsspannung U2 = UL .                     "
)L" + SecondOrderFormulasIntro +
                          R"L(text 400 45 {7} 32 1 "       U2 = UL = U1∙XL/Z "
text 412 45 {7} 32 1 "    tan Φ = R/XL          "
)L" + FirstOrderProseEnd + R"L(text 446 350 {74} 35 1 "U1"
text 395 295 {74} 35 1 "UL"
text 422 360 {74} 35 1 "UR"
text 429 294 {7} 32 1 "+Φ"
)L" + RcFrequencyAxis + R"L(text 360 361 {6} 32 1 "↑"
text 370 354 {6} 35 1 "UL"
text 348 362 {6} 32 1 "1"
text 407 361 {6} 32 1 "0"
)L" + FirstOrderPhaseScale +
                          R"L(text 430 448 {7} 32 1 "fg = R/(2∙π∙L)"
text 440 446 {77} 32 1 "Φg = +45°"
text 450 446 {4} 32 1 "Ug = U1/√2"
)L";

// Starts at the third prose line, since the first two name the filter and its output and so differ
// between F5 and F6.
const std::string LcProse =
    R"L(text 372 5 {4} 35 1 "det ganz, wenn Rv nach folgender Formel dimensioniert wird:"
text 388 45 {7} 32 1 "   Rv=√2∙XL  oder  Rv=√2∙Xc"
text 385 235 {4} 35 1 "berechnet bei fres."
text 400 5 {4} 35 1 "Ist Rv kleiner als dieser Wert, so erscheint in der Durchlass-"
text 412 5 {4} 35 1 "kurve der Resonanzhöcker. Ist Rv größer als der berechnete"
text 424 5 {4} 35 1 "Wert, so nähert sich die Durchlasskurve der eines RC-Gliedes."
text 436 5 {4} 35 1 "Bei richtiger Dimensionierung des Rv ist die Flankensteilheit"
text 448 5 {4} 35 1 "viel größer als die eines RC-Gliedes oder RL-Gliedes."
text 422 399 {75} 32 1 "XL=1"
text 442 358 {75} 32 1 "Rv=√2"
text 452 399 {75} 32 1 "Xc=1"
text 430 400 {75} 32 1 "bei"
text 440 400 {75} 32 1 "fres"
)L" +
    LcFrequencyAxis;

// Both arguments are spliced into the middle of a quoted text, so they must not contain a newline.
// For "Uc" and "-90°" the lines become "Uc" and "Φg = -90° bei fres". Unlike in the first-order
// screens, the 1 is logged before the output's name and the arrow after it.
std::string lcScales(const std::string& output, const std::string& phaseAtResonance) {
    return R"L(text 360 361 {74} 32 1 "1"
text 370 354 {74} 35 1 ")L" +
           output + R"L("
text 349 360 {74} 32 1 "↑"
text 407 360 {74} 32 1 "0"
text 346 607 {77} 32 1 "+180°"
text 360 615 {77} 32 1 "Φ"
text 377 615 {77} 32 1 "0°"
text 407 607 {77} 32 1 "-180°"
text 426 440 {7} 32 1 "fr=fg=1/(2∙π∙√(L∙C))"
text 436 446 {77} 32 1 "Φg = )L" +
           phaseAtResonance + R"L( bei fres"
text 446 446 {4} 32 1 "Ug = U1/√2"
)L";
}

const std::string F5Log = R"L(print 23 2 {8} "5"
text 348 25 {4} 35 1 "Der LC-Tiefpass ist ein stark bedämpfter Reihenschwing-"
text 360 25 {4} 35 1 "kreis mit Ausgang an C. Der Resonanzhöcker verschwin-"
)L" + LcProse + R"L(text 362 495 {4} 32 1 "Rv zu klein"
text 380 495 {4} 32 1 "Rv richtig"
text 368 380 {4} 32 1 "Rv zu groß"
)L" + lcScales("Uc", "-90°");

const std::string F6Log = R"L(print 23 2 {8} "6"
text 348 25 {4} 35 1 "Der LC-Hochpass ist ein stark bedämpfter Reihenschwing-"
text 360 25 {4} 35 1 "kreis mit Ausgang an L. Der Resonanzhöcker verschwin-"
)L" + LcProse + R"L(text 362 380 {4} 32 1 "Rv zu klein"
text 380 387 {4} 32 1 "Rv richtig"
text 385 485 {4} 32 1 "Rv zu groß"
)L" + lcScales("UL", "+90°");

// Horizontal position first, whereas the text lines of the log give the vertical position first.
struct Pixel {
    int x, y;
};

// Fields ending in Slot hold colour slots, not attributes; the test resolves them under the scheme
// being run. The log is held by pointer, which stays valid because the logs live at namespace
// scope.
struct ScreenCase {
    const char* name;
    const char* key;
    const std::string* log;
    // Has to be the same slot as in the "print 23 2" line that opens the screen's log. It is kept
    // apart from the outline because the two differ in F4, F5 and F6.
    int digitSlot;
    int outlineSlot;
    // Last column of the highlight, which begins at column 44.
    int highlightX2;
    int diagramSlot;
    std::array<Pixel, 3> diagram; // where its arrows start, turn and end
    int sketchFillSlot;
    int sketchOutlineSlot;
    int markX;
    // Row of the mark's last dot; the pixel right above it must be a gap.
    int markBottomY;
    int markSlot;
    // Equals the sketch's fill slot in each row of the table, so F4 leaves its panel in slot 35
    // and the others in slot 5.
    int panelSlotAtEnd;
};

const ScreenCase Screens[] = {
    {"F1",
     "F1",
     &F1Log,
     81,
     81,
     118,
     74,
     {{{355, 415}, {275, 415}, {315, 455}}},
     5,
     4,
     467,
     422,
     7,
     5},
    {"F2",
     "F2",
     &F2Log,
     81,
     81,
     125,
     74,
     {{{360, 440}, {280, 440}, {320, 400}}},
     5,
     4,
     468,
     422,
     7,
     5},
    {"F3",
     "F3",
     &F3Log,
     8,
     8,
     116,
     74,
     {{{350, 415}, {270, 415}, {310, 455}}},
     5,
     4,
     467,
     422,
     24,
     5},
    {"F4",
     "F4",
     &F4Log,
     81,
     8,
     124,
     74,
     {{{360, 440}, {280, 440}, {320, 400}}},
     35,
     25,
     468,
     422,
     7,
     35},
    {"F5",
     "F5",
     &F5Log,
     8,
     81,
     116,
     46,
     {{{355, 438}, {395, 418}, {395, 458}}},
     5,
     4,
     469,
     420,
     24,
     5},
    {"F6",
     "F6",
     &F6Log,
     8,
     81,
     124,
     75,
     {{{355, 438}, {395, 418}, {395, 458}}},
     5,
     4,
     468,
     420,
     7,
     5},
};

struct SchemeCase {
    const char* name;
    const char* key; // in the colour menu
};

const SchemeCase Schemes[] = {{"FullColour", "Enter"}, {"BlackBackground", "f"}};

class ExplanationScreens : public testing::TestWithParam<std::tuple<ScreenCase, SchemeCase>> {};

// The lines the explanation wrote, from its badge digit up to its key prompt.
std::vector<std::string> screenLog(const shot::Shot& shot) {
    // Both ends matter: the badge line is kept because the flag is set before the line is stored,
    // and the prompt line is dropped because the loop ends first. A prompt logged ahead of the
    // badge would give an empty result.
    std::vector<std::string> log;
    bool inside = false;
    for (const std::string& line : logLines(shot)) {
        inside = inside || line.starts_with("print 23 2 ");
        if (line.starts_with("text 466 10 ")) {
            break;
        }
        if (inside) {
            log.push_back(line);
        }
    }
    return log;
}

void expectSameLines(const std::vector<std::string>& actual, const std::string& expected) {
    std::vector<std::string> lines;
    // The expected text must end with a newline. Without one, find returns npos, end + 1 wraps
    // round to 0 and the loop starts over without end.
    for (std::size_t at = 0; at < expected.size();) {
        const std::size_t end = expected.find('\n', at);
        lines.push_back(expected.substr(at, end - at));
        at = end + 1;
    }
    // Running to the longer of the two lists makes a missing or surplus line show up as "(none)"
    // instead of going unnoticed.
    for (std::size_t i = 0; i < std::max(actual.size(), lines.size()); ++i) {
        EXPECT_EQ(i < actual.size() ? actual[i] : "(none)", i < lines.size() ? lines[i] : "(none)")
            << "text log line " << i << " of the screen";
    }
}

TEST_P(ExplanationScreens, DrawTheirTablesAndLeaveABlankPanel) {
    const auto& [c, scheme] = GetParam();
    // The first f opens the colour menu and the next key picks the scheme there, so that scheme is
    // in force before the explanation is drawn. The key a then ends the explanation's wait.
    const auto run =
        runProgram(std::string("wait 40\nkey f\nwait 20\nkey ") + scheme.key + "\nwait 40\nkey " +
                   c.key + "\nwait 40\nshot shown\nkey a\nwait 20\nshot after\n");
    const state::Program& p = *run.program;
    // Keeps the low four bits of the slot's colour, giving 0 to 15 to compare with a pixel's
    // attribute.
    const auto attr = [&](int slot) { return p.colour(slot) & 15; };
    const shot::Shot& shown = shotNamed(run, "shown");

    std::string withAttributes;
    std::smatch m;
    std::string rest = *c.log;
    // Replaces one placeholder per pass, working from the left. If slot 77 held 28, then 28 & 15
    // is 12 and {77} would become 12 in the expected line.
    while (std::regex_search(rest, m, std::regex(R"(\{(\d+)\})"))) {
        withAttributes += m.prefix().str() + std::to_string(attr(std::stoi(m[1].str())));
        // The match refers into rest, so prefix and number have to be read before rest is
        // overwritten.
        rest = m.suffix().str();
    }
    withAttributes += rest;
    expectSameLines(screenLog(shown), withAttributes);

    // The badge: a border of its colour, the digit on a slot-9 ground, loops of 4 and 6 filled.
    for (const Pixel corner : {Pixel{1, 349}, Pixel{21, 349}, Pixel{1, 369}, Pixel{21, 369}}) {
        EXPECT_EQ(shown.attribute(corner.x, corner.y), attr(c.outlineSlot));
    }
    const int ground = shelltest::pixelsOf(shown, 2, 350, 20, 368, attr(9));
    // The ground is counted over the whole inside, columns 2 to 20 and rows 350 to 368, but the
    // digit only in the smaller box where it belongs. The sum reaches 19 * 19 = 361 only if no
    // digit pixel lies outside that box and no third colour appears.
    const int digit = shelltest::pixelsOf(shown, 8, 352, 15, 367, attr(c.digitSlot));
    EXPECT_GT(digit, 10);
    EXPECT_EQ(ground + digit, 19 * 19) << "nothing but ground and digit inside the badge";

    // The highlight behind the filter's name.
    EXPECT_EQ(shown.attribute(44, 346), attr(69));
    EXPECT_EQ(shown.attribute(c.highlightX2, 346), attr(69));
    // One pixel in from the corner the colour changes to slot 70, so the highlight has a border
    // and a separate fill.
    EXPECT_EQ(shown.attribute(c.highlightX2 - 1, 347), attr(70));

    for (const Pixel point : c.diagram) {
        EXPECT_EQ(shown.attribute(point.x, point.y), attr(c.diagramSlot))
            << "diagram at " << point.x << "," << point.y;
    }
    // The program is read after the whole script has run, so this is the angle left at the end,
    // not the one at the time of the shot.
    EXPECT_EQ(p.draw.angleDegrees(), 0);

    // Outline and dotted grid where no curve passes.
    for (int y = 355; y <= 405; ++y) {
        EXPECT_EQ(shown.attribute(605, y), attr(c.sketchOutlineSlot)) << "right edge at " << y;
    }
    for (const Pixel edge : {Pixel{369, 365}, Pixel{369, 395}, Pixel{500, 350}, Pixel{500, 410}}) {
        EXPECT_EQ(shown.attribute(edge.x, edge.y), attr(c.sketchOutlineSlot));
    }
    struct GridDot {
        Pixel dot, gap;
    };
    // The first two pairs step down a vertical grid line, the last two step right along a
    // horizontal one. Each dot's neighbour must show the sketch's fill, so a solid line would
    // fail.
    for (const GridDot& g : {GridDot{{546, 390}, {546, 391}}, GridDot{{428, 390}, {428, 391}},
                             GridDot{{575, 404}, {576, 404}}, GridDot{{371, 356}, {372, 356}}}) {
        EXPECT_EQ(shown.attribute(g.dot.x, g.dot.y), attr(27)) << g.dot.x << "," << g.dot.y;
        EXPECT_EQ(shown.attribute(g.gap.x, g.gap.y), attr(c.sketchFillSlot))
            << g.gap.x << "," << g.gap.y;
    }

    // The dotted mark from above the box down past it, and the bottom bar's line.
    EXPECT_EQ(shown.attribute(c.markX, 348), attr(c.markSlot));
    EXPECT_EQ(shown.attribute(c.markX, c.markBottomY), attr(c.markSlot));
    EXPECT_NE(shown.attribute(c.markX, c.markBottomY - 1), attr(c.markSlot));
    // Row 463 lies directly below the panel, whose last row is 462, and is left out of both blank
    // checks further down.
    EXPECT_EQ(shown.attribute(320, 463), attr(4));

    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_EQ(pixelsNotOf(after, 1, 344, 638, 462, attr(c.panelSlotAtEnd)), 0);
    // Only the left part of the bar, up to column 190, is required to be cleared to slot 2.
    EXPECT_EQ(pixelsNotOf(after, 1, 464, 190, 478, attr(2)), 0);
    // Later page output depends on this colour, so the explanation must end with slot 4 in force
    // again.
    EXPECT_EQ(p.page.foreground(), attr(4));
}

INSTANTIATE_TEST_SUITE_P(Explain, ExplanationScreens,
                         testing::Combine(testing::ValuesIn(Screens), testing::ValuesIn(Schemes)),
                         [](const auto& param) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores here; joining both parts gives names such as
                             // F1_FullColour.
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::get<1>(param.param).name;
                         });

} // namespace
