#pragma once

#include <string>

#include "results/Tuning.h"

namespace results {

// The shown curves as CSV, computed from the circuit at the result screen's 905 sweep
// frequencies (10 Hz to 1 MHz, the inner decade boundaries twice):
//   # RC-Tiefpass : R = 1 kΩ   ,  C = 120 nF ,  U1 =  10 V
//   # eingestellt: RC-Tiefpass : R = 1 kΩ   ,  C = 100 nF ,  U1 =  10 V     (when tuned)
//   f_Hz,U2_V,U2_dB,phi_deg[,U2_V_settled,U2_dB_settled,phi_deg_settled]
// one row per frequency; the settled columns only when the shown values differ from the
// dialog's. Numbers in C form (a point, an exponent where needed), "nan" where the divider has
// no value.
std::string curveTable(const state::FilterCase& shown, const state::FilterCase* settled);

} // namespace results
