#pragma once

namespace wien {

// Step sizes by the value's decade. Each sets the kept step (Program::lastResistanceStep or
// lastCapacitanceStep) from the first matching decade and returns it; outside the table (below
// 10 ohm; below 1 nF or from 100 µF on) the kept step is returned unchanged, 0 before any step.
float resistanceStep(float r, float& lastResistanceStep);
float capacitanceStep(float c, float& lastCapacitanceStep);

// The stepping keys' actions on one value (R1 or R2, C1 or C2, Uges), for example cursor up:
// resistanceUp(p.wien.R1, p.lastResistanceStep). The step is always found from the value before
// the change, and the result is rounded to the step's grid (no drift in single precision). A
// step up that would leave what the value's field can show leaves the value as it is. They draw
// nothing; the section's redraw shows the result.
void resistanceUp(float& R, float& lastResistanceStep);
// Down to 1 ohm at most: a result of exactly 0 becomes the step itself, and a step larger than
// the value (a kept step used below 10 ohm) leaves the value as it was instead of going negative.
void resistanceDown(float& R, float& lastResistanceStep);
void capacitanceUp(float& C, float& lastCapacitanceStep);
// Never below 0.1 nF.
void capacitanceDown(float& C, float& lastCapacitanceStep);
// Uges in 0.1 Vss steps, never below 0.
void voltageUp(float& Uges);
void voltageDown(float& Uges);

} // namespace wien
