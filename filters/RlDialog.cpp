/*
 * Describes the RL low-pass and high-pass dialog as constant data and starts the shared
 * first-order dialog with it. The reactive quantity is L, so the calculations solve for fg, L or R
 * from the other two. runRlDialog adds only the pass kind, taken from the filter case.
 */
#include "circuits/Solvers.h"
#include "filters/Dialogs.h"
#include "filters/FirstOrderDialog.h"
#include "state/ColourSlots.h"

namespace filters {

namespace {

namespace slot = state::slot;

// The low-pass texts come first in titles, u2 and phi: there U2 is taken across R and the phase is
// negative, while the high-pass takes it across L with a positive phase. A changed calculation key
// needs the same change in modeHelp.
constexpr FirstOrderDialog Rl = {
    .dialog = state::Dialog::RL,
    .reactive = state::Quantity::L,
    .titles = {"RL - Tiefpass", "RL - Hochpass"},
    .table = {"        Wert  Dimension", "  R  =         Ω   k = kΩ   M = MΩ",
              "  L  =         H   u = µH   m = mH", "  fg =         Hz  k = kHz  (nicht MHz)",
              "  U1 =         V   ca. 5...15 Vss"},
    .frameSlot = std::nullopt, // the foreground, slot 25
    .clearsLowerPanel = false,
    .modeHelp = {"Sie können bei der Eingabe wählen zwischen: ",
                 "- R und L vorgeben, daraus fg berechnen  = f",
                 "- R und fg vorgeben, daraus L berechnen  = l",
                 "- L und fg vorgeben, daraus R berechnen  = r"},
    .calculations = {{
        {'f',
         state::Quantity::fg,
         slot::SecondaryText,
         {"        R       ", "fg = ─────── =  ", "      2∙π∙L     "},
         [](float pi, const state::FilterCase& v) { return circuits::rlCutoff(pi, v.R, v.L); }},
        {'l',
         state::Quantity::L,
         slot::MainText,
         {"        R       ", " L = ──────── = ", "      2∙π∙fg    "},
         [](float pi, const state::FilterCase& v) {
             // R stands above the bar and fg below it, so the argument order matters: 100 Ω and 1
             // kHz give about 15.9 mH, swapped numbers about 1.59 H.
             return circuits::rlInductance(pi, v.R, v.fg);
         }},
        {'r',
         state::Quantity::R,
         slot::MainText,
         {"                  ", " R = 2∙π∙fg∙L  =  ", "                  "},
         [](float pi, const state::FilterCase& v) {
             // A plain product, hence the blank first and third formula lines; 10 mH and 1 kHz
             // give about 62.8 Ω.
             return circuits::rlResistance(pi, v.L, v.fg);
         }},
    }},
    .showsResistanceBySize = true,
    .helpPanelClear = {262, 353, 638, 432, slot::ResultBackground},
    .markerErase = MarkerErase::AfterCalculation,
    .markerBlanks = 22,
    .rootSignColour = RootSignColour::AfterU2Formula,
    .u2 = {{{"                        R  ",
             "U2 = UR = U1∙─────────── = ", "                   R² + XL²"},
            {"                       XL  ",
             "U2 = UL = U1∙─────────── = ", "                   R² + XL²"}}},
    .phi = {{{"                   XL    ", "phi = arctan - ──── = ", "                   R     "},
             {"                   R     ", "phi = arctan + ──── = ", "                   XL    "}}},
};

} // namespace

void runRlDialog(state::Program& p, state::FilterCase& c) {
    runFirstOrderDialog(p, c, Rl, state::isHighPass(c.kind));
}

} // namespace filters
