#include <string>

#include "filters/DialogSteps.h"
#include "filters/Dialogs.h"
#include "filters/FilterValues.h"
#include "filters/Solvers.h"
#include "filters/ValueEntry.h"
#include "graphics/NumberFormat.h"
#include "shell/ColourSlots.h"

namespace filters {

namespace {

namespace slot = shell::slot;

constexpr std::array<int, 3> CalculationRows = {338, 348, 358};

// A typed R with its unit symbol: ten characters from column 8, "Ω" over the table's "Ω".
void showResistanceBySize(shell::Program& p) {
    const float R = p.filter.R;
    std::string text;
    if (R < 1000.0F) {
        text = graphics::formatUsing("      ###Ω", R);
    } else if (R < 1000000.0F) {
        text = graphics::formatUsing("   ###.#kΩ", R / 1000.0F);
    } else {
        text = graphics::formatUsing("   ###.#MΩ", R / 1000000.0F);
    }
    p.page.printAt(13, 8, text);
}

void calculate(shell::Program& p, const std::string& mode) {
    FilterValues& v = p.filter;
    if (mode == "f") {
        steps::drawFormula(p, p.colour(slot::SecondaryText), CalculationRows,
                           {"        R       ", "fg = ─────── =  ", "      2∙π∙L     "});
        v.fg = steps::valueOrAbandon(rlCutoff(p.PI, v.R, v.L));
        steps::showComputedFrequency(p);
        checkFrequencyLimit(p);
    } else if (mode == "l") {
        steps::drawFormula(p, p.colour(slot::MainText), CalculationRows,
                           {"        R       ", " L = ──────── = ", "      2∙π∙fg    "});
        v.L = steps::valueOrAbandon(rlInductance(p.PI, v.R, v.fg));
        showComputed(p, Quantity::L, 14);
    } else {
        steps::drawFormula(p, p.colour(slot::MainText), CalculationRows,
                           {"                  ", " R = 2∙π∙fg∙L  =  ", "                  "});
        v.R = steps::valueOrAbandon(rlResistance(p.PI, v.L, v.fg));
        showComputed(p, Quantity::R, 13);
    }
}

void drawOutputFormulas(shell::Program& p, bool highPass) {
    const int colour = p.colour(slot::SecondaryText);
    if (highPass) {
        steps::drawFormula(p, colour, {380, 390, 403},
                           {"                       XL  ",
                            "U2 = UL = U1∙─────────── = ", "                   R² + XL²"});
    } else {
        steps::drawFormula(p, colour, {380, 390, 403},
                           {"                        R  ",
                            "U2 = UR = U1∙─────────── = ", "                   R² + XL²"});
    }
    steps::setRootSignColour(p);
    steps::drawRootSign(p);
    if (highPass) {
        steps::drawFormula(
            p, colour, {425, 435, 445},
            {"                   R     ", "phi = arctan + ──── = ", "                   XL    "});
    } else {
        steps::drawFormula(
            p, colour, {425, 435, 445},
            {"                   XL    ", "phi = arctan - ──── = ", "                   R     "});
    }
}

} // namespace

void runRlDialog(shell::Program& p, int kind) {
    ValueTexts& t = p.texts;
    t.rText.clear();
    t.rPrefix.clear();
    t.lText.clear();
    t.lPrefix.clear();

    p.page.setColour(p.colour(slot::Wires));
    steps::writeValueTable(
        p, {kind == 4 ? "RL - Hochpass" : "RL - Tiefpass",
            {"        Wert  Dimension", "  R  =         Ω   k = kΩ   M = MΩ",
             "  L  =         H   u = µH   m = mH", "  fg =         Hz  k = kHz  (nicht MHz)",
             "  U1 =         V   ca. 5...15 Vss"}});
    p.page.box(248, 142, 365, 160);
    p.page.line(1, 310, 638, 310, p.colour(slot::MainText));

    p.page.setColour(p.colour(slot::SecondaryText));
    steps::writeRows(p, 23, 35,
                     {"Sie können bei der Eingabe wählen zwischen: ",
                      "- R und L vorgeben, daraus fg berechnen  = f",
                      "- R und fg vorgeben, daraus L berechnen  = l",
                      "- L und fg vorgeben, daraus R berechnen  = r",
                      "                                 Auswahl   "});
    t.modeKey = waitModeKey(p, BlinkPrompt::ModeRcRl, "flr");
    if (t.modeKey == "\r") {
        throw Abandon{};
    }
    p.page.printAt(27, 78, t.modeKey, graphics::LineEnd::No);
    steps::writeEntryHelp(p);

    const std::string mode = t.modeKey;
    if (mode != "r") {
        enterQuantity(p, Dialog::RL, Quantity::R, 13, Redisplay::None);
        showResistanceBySize(p);
    } else {
        convertQuantity(p, Dialog::RL, Quantity::R);
    }
    if (mode != "l") {
        enterQuantity(p, Dialog::RL, Quantity::L, 14);
    } else {
        convertQuantity(p, Dialog::RL, Quantity::L);
    }
    if (mode != "f") {
        enterQuantity(p, Dialog::RL, Quantity::fg, 15);
    } else {
        convertQuantity(p, Dialog::RL, Quantity::fg);
    }
    p.page.filledBox(262, 353, 638, 432, p.colour(slot::ResultBackground));
    if (mode != "f") {
        checkFrequencyLimit(p);
    }

    p.page.printAt(21, 2, "Berechnungsablauf:");
    calculate(p, mode);
    p.page.printAt(12, 2, "                      ");
    drawOutputFormulas(p, kind == 4);
    enterU1(p);
}

} // namespace filters
