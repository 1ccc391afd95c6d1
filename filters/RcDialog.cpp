/*
 * Holds what is particular to the RC low-pass and high-pass dialog as one constant description:
 * texts, colour slots, a clearing area and three calculations. runRcDialog hands it to
 * runFirstOrderDialog with the program, the filter case and the pass kind. The calculations reach
 * their inputs only through the parameters pi and v, so the description keeps no state between
 * runs.
 */
#include "circuits/Solvers.h"
#include "filters/Dialogs.h"
#include "filters/FirstOrderDialog.h"
#include "state/ColourSlots.h"

namespace filters {

namespace {

namespace slot = state::slot;

// titles, u2 and phi hold the low-pass text first and the high-pass text second. The keys 'f', 'c'
// and 'r' have to match the letters modeHelp offers. Each calculation's three formula lines are 18
// characters wide, which keeps the fraction aligned.
constexpr FirstOrderDialog Rc = {
    .dialog = state::Dialog::RC,
    .reactive = state::Quantity::C,
    .titles = {"RC - Tiefpass", "RC - Hochpass"},
    .table = {"        Wert  Dimension", "  R  =         Ω   k = kΩ   M = MΩ",
              "  C  =         F   u = µF   n = nF  p = pF",
              "  fg =         Hz  k = kHz  (nicht MHz)", "  U1 =         V   ca. 5...15 Vss"},
    .frameSlot = slot::MainText,
    .clearsLowerPanel = true,
    .modeHelp = {"Sie können bei der Eingabe wählen zwischen: ",
                 "- R und C vorgeben, daraus fg berechnen  = f",
                 "- R und fg vorgeben, daraus C berechnen  = c",
                 "- C und fg vorgeben, daraus R berechnen  = r"},
    .calculations = {{
        {'f',
         state::Quantity::fg,
         slot::SecondaryText,
         {"         1        ", "fg = ───────── =  ", "      2∙π∙R∙C     "},
         [](float pi, const state::FilterCase& v) { return circuits::rcCutoff(pi, v.R, v.C); }},
        {'c',
         state::Quantity::C,
         slot::SecondaryText,
         {"         1        ", " C = ───────── =  ", "      2∙π∙R∙fg    "},
         [](float pi, const state::FilterCase& v) {
             // By the formula above, 1 kΩ and 1 kHz give 1 / (2π∙1000∙1000), about 159 nF.
             return circuits::rcCapacitance(pi, v.R, v.fg);
         }},
        {'r',
         state::Quantity::R,
         slot::SecondaryText,
         {"         1        ", " R = ───────── =  ", "      2∙π∙fg∙C    "},
         [](float pi, const state::FilterCase& v) {
             // 1 kHz and 100 nF give about 1.59 kΩ.
             return circuits::rcResistance(pi, v.fg, v.C);
         }},
    }},
    .showsResistanceBySize = false,
    .helpPanelClear = {272, 353, 632, 432, slot::Background},
    .markerErase = MarkerErase::AfterEntries,
    .markerBlanks = 19,
    .rootSignColour = RootSignColour::BeforeU2Formula,
    .u2 = {{{"                        Xc ",
             "U2 = Uc = U1∙─────────── = ", "                   R² + Xc²"},
            {"                        R  ",
             "U2 = UR = U1∙─────────── = ", "                   R² + Xc²"}}},
    .phi = {{{"                  R   ", "phi = arctan - ─── =  ", "                  Xc  "},
             {"                  Xc  ", "phi = arctan ───── =  ", "                  R   "}}},
};

} // namespace

void runRcDialog(state::Program& p, state::FilterCase& c) {
    runFirstOrderDialog(p, c, Rc, state::isHighPass(c.kind));
}

} // namespace filters
