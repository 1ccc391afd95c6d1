#pragma once

#include <optional>
#include <span>

#include <string>

#include "circuits/CircuitReading.h"
#include "results/E12Series.h"
#include "state/FilterCase.h"

namespace results {

// The values Tab chooses between, in its order: RC C, U1, R; RL L, U1, R; LC C, U1, Rv, L.
enum class TunedValue { R, C, L, U1 };
std::span<const TunedValue> tuningOrder(state::FilterKind kind);

// One step of a value (E12 for components, 1 V for U1) with everything that follows from it:
// fg (for LC fres and the scanned fg) and the summary's texts. Nothing when the
// dialogs would not take the new values: a component beyond what they refuse (R from 1 GΩ, C from
// 1 mF, L from 1000 H), U1 of 0 or from 1000 V on, fg outside 10 Hz to 100 kHz, an LC circuit
// whose resonance or damping the LC dialog would turn down.
std::optional<state::FilterCase> tunedStep(const state::FilterCase& from, TunedValue which,
                                           StepDirection direction);

// The value Tab has chosen as the readout shows it: "C = 100 nF", "U1 = 10.0 V", "Rv = 138 Ω".
std::string tunedValueText(const state::FilterCase& shown, TunedValue which);

// The case's circuit, for readings in double precision.
circuits::Circuit circuitOf(const state::FilterCase& c);

// Whether two cases draw the same curves.
bool sameCircuit(const state::FilterCase& a, const state::FilterCase& b);

} // namespace results
