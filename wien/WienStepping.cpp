#include "wien/WienStepping.h"

#include <cmath>
#include <limits>
#include <span>

#include "wien/WienFormats.h"

namespace wien {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

struct StepRow {
    float from;
    float below;
    float step;
};

constexpr StepRow ResistanceSteps[] = {
    {10, 100, 1},
    {100, 1000, 10},
    {1000, 10000, 100},
    {10000, 100000, 1000},
    {100000, Unbounded, 10000},
};

constexpr StepRow CapacitanceSteps[] = {
    {1E-9F, 1E-8F, 1E-10F}, {1E-8F, 1E-7F, 1E-9F}, {1E-7F, 1E-6F, 1E-8F},
    {1E-6F, 1E-5F, 1E-7F},  {1E-5F, 1E-4F, 1E-6F},
};

constexpr float SmallestCapacitance = 1E-10F;
constexpr float VoltageStep = 0.1F;

float stepFor(std::span<const StepRow> rows, float value, float& last) {
    for (const StepRow& row : rows) {
        if (value >= row.from && value < row.below) {
            last = row.step;
            break;
        }
    }
    return last;
}

// The sum rounded to the step's grid, so that repeated steps do not drift in single precision:
// from 10 nF the steps give exactly 100 nF, where the next decade's step takes over, and exactly
// 1.0 µF. The steps are powers of ten: a step below 1 is divided out by its exact reciprocal.
float onGrid(float sum, float step) {
    if (step >= 1) {
        return std::nearbyint(sum / step) * step;
    }
    const float perUnit = std::nearbyint(1.0F / step);
    return std::nearbyint(sum * perUnit) / perUnit;
}

} // namespace

float resistanceStep(float r, float& lastResistanceStep) {
    return stepFor(ResistanceSteps, r, lastResistanceStep);
}

float capacitanceStep(float c, float& lastCapacitanceStep) {
    return stepFor(CapacitanceSteps, c, lastCapacitanceStep);
}

void resistanceUp(float& R, float& lastResistanceStep) {
    const float s = resistanceStep(R, lastResistanceStep);
    if (s == 0) {
        return;
    }
    const float raised = onGrid(R + s, s);
    if (resistanceShown(raised)) {
        R = raised;
    }
}

void resistanceDown(float& R, float& lastResistanceStep) {
    const float s = resistanceStep(R, lastResistanceStep);
    if (s == 0) {
        return;
    }
    if (onGrid(R, s) < s) {
        return; // a kept step larger than the value would take it below 0
    }
    const float lowered = onGrid(R - s, s);
    if (lowered == 0) {
        R = s;
    } else if (lowered > 0) {
        R = lowered;
    }
}

void capacitanceUp(float& C, float& lastCapacitanceStep) {
    const float s = capacitanceStep(C, lastCapacitanceStep);
    if (s == 0) {
        return;
    }
    const float raised = onGrid(C + s, s);
    if (capacitanceShown(raised)) {
        C = raised;
    }
}

void capacitanceDown(float& C, float& lastCapacitanceStep) {
    const float s = capacitanceStep(C, lastCapacitanceStep);
    if (s != 0) {
        C = onGrid(C - s, s);
    }
    if (C < SmallestCapacitance) {
        C = SmallestCapacitance;
    }
}

void voltageUp(float& Uges) {
    const float raised = onGrid(Uges + VoltageStep, VoltageStep);
    if (voltageShown(raised)) {
        Uges = raised;
    }
}

void voltageDown(float& Uges) {
    Uges = onGrid(Uges - VoltageStep, VoltageStep);
    if (Uges < 0) {
        Uges = 0;
    }
}

} // namespace wien
