#include <string>

#include "filters/DialogSteps.h"
#include "filters/Dialogs.h"
#include "filters/FilterValues.h"
#include "filters/Solvers.h"
#include "filters/ValueEntry.h"
#include "shell/ColourSlots.h"

namespace filters {

namespace {

namespace slot = shell::slot;

constexpr std::array<int, 3> CalculationRows = {338, 348, 358};

// Asked quantities are typed; the others are converted all the same, so their exponent texts
// follow their (emptied or kept) prefix texts.
void takeQuantity(shell::Program& p, Quantity q, int row, bool asked) {
    if (asked) {
        enterQuantity(p, Dialog::RC, q, row);
    } else {
        convertQuantity(p, Dialog::RC, q);
    }
}

void calculate(shell::Program& p, const std::string& mode) {
    FilterValues& v = p.filter;
    const int colour = p.colour(slot::SecondaryText);
    if (mode == "f") {
        steps::drawFormula(p, colour, CalculationRows,
                           {"         1        ", "fg = ───────── =  ", "      2∙π∙R∙C     "});
        v.fg = steps::valueOrAbandon(rcCutoff(p.PI, v.R, v.C));
        steps::showComputedFrequency(p);
        checkFrequencyLimit(p);
    } else if (mode == "c") {
        steps::drawFormula(p, colour, CalculationRows,
                           {"         1        ", " C = ───────── =  ", "      2∙π∙R∙fg    "});
        v.C = steps::valueOrAbandon(rcCapacitance(p.PI, v.R, v.fg));
        showComputed(p, Quantity::C, 14);
    } else {
        steps::drawFormula(p, colour, CalculationRows,
                           {"         1        ", " R = ───────── =  ", "      2∙π∙fg∙C    "});
        v.R = steps::valueOrAbandon(rcResistance(p.PI, v.fg, v.C));
        showComputed(p, Quantity::R, 13);
    }
}

void drawOutputFormulas(shell::Program& p, bool highPass) {
    const int colour = p.colour(slot::SecondaryText);
    steps::setRootSignColour(p);
    if (highPass) {
        steps::drawFormula(p, colour, {380, 390, 403},
                           {"                        R  ",
                            "U2 = UR = U1∙─────────── = ", "                   R² + Xc²"});
    } else {
        steps::drawFormula(p, colour, {380, 390, 403},
                           {"                        Xc ",
                            "U2 = Uc = U1∙─────────── = ", "                   R² + Xc²"});
    }
    steps::drawRootSign(p);
    if (highPass) {
        steps::drawFormula(
            p, colour, {425, 435, 445},
            {"                  Xc  ", "phi = arctan ───── =  ", "                  R   "});
    } else {
        steps::drawFormula(
            p, colour, {425, 435, 445},
            {"                  R   ", "phi = arctan - ─── =  ", "                  Xc  "});
    }
}

} // namespace

void runRcDialog(shell::Program& p, int kind) {
    ValueTexts& t = p.texts;
    t.rText.clear();
    t.rPrefix.clear();
    t.cText.clear();
    t.cPrefix.clear();

    p.page.setColour(p.colour(slot::Wires));
    steps::writeValueTable(
        p, {kind == 2 ? "RC - Hochpass" : "RC - Tiefpass",
            {"        Wert  Dimension", "  R  =         Ω   k = kΩ   M = MΩ",
             "  C  =         F   u = µF   n = nF  p = pF",
             "  fg =         Hz  k = kHz  (nicht MHz)", "  U1 =         V   ca. 5...15 Vss"}});
    p.page.box(248, 142, 365, 160, p.colour(slot::MainText));
    p.page.line(1, 310, 638, 310, p.colour(slot::MainText));
    p.page.filledBox(1, 344, 638, 462, p.colour(slot::Background));

    p.page.setColour(p.colour(slot::SecondaryText));
    steps::writeRows(p, 23, 35,
                     {"Sie können bei der Eingabe wählen zwischen: ",
                      "- R und C vorgeben, daraus fg berechnen  = f",
                      "- R und fg vorgeben, daraus C berechnen  = c",
                      "- C und fg vorgeben, daraus R berechnen  = r",
                      "                                 Auswahl   "});
    t.modeKey = waitModeKey(p, BlinkPrompt::ModeRcRl, "fcr");
    if (t.modeKey == "\r") {
        throw Abandon{};
    }
    p.page.printAt(27, 78, t.modeKey, graphics::LineEnd::No);
    steps::writeEntryHelp(p);

    const std::string mode = t.modeKey;
    takeQuantity(p, Quantity::R, 13, mode == "f" || mode == "c");
    takeQuantity(p, Quantity::C, 14, mode == "f" || mode == "r");
    takeQuantity(p, Quantity::fg, 15, mode == "c" || mode == "r");
    p.page.printAt(12, 2, "                   ");
    p.page.filledBox(272, 353, 632, 432, p.colour(slot::Background));
    if (mode != "f") {
        checkFrequencyLimit(p);
    }

    p.page.printAt(21, 2, "Berechnungsablauf:");
    calculate(p, mode);
    drawOutputFormulas(p, kind == 2);
    enterU1(p);
}

} // namespace filters
