#include "wien/WienStepping.h"

#include <limits>
#include <span>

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

} // namespace

float resistanceStep(float r, float& lastResistanceStep) {
    return stepFor(ResistanceSteps, r, lastResistanceStep);
}

float capacitanceStep(float c, float& lastCapacitanceStep) {
    return stepFor(CapacitanceSteps, c, lastCapacitanceStep);
}

void resistanceUp(float& R, float& lastResistanceStep) {
    const float s = resistanceStep(R, lastResistanceStep);
    R = R + s;
}

void resistanceDown(float& R, float& lastResistanceStep) {
    const float s = resistanceStep(R, lastResistanceStep);
    const float lowered = R - s;
    if (lowered == 0) {
        R = s;
    } else if (lowered > 0) {
        R = lowered;
    }
}

void capacitanceUp(float& C, float& lastCapacitanceStep) {
    const float s = capacitanceStep(C, lastCapacitanceStep);
    C = C + s;
}

void capacitanceDown(float& C, float& lastCapacitanceStep) {
    const float s = capacitanceStep(C, lastCapacitanceStep);
    C = C - s;
    if (C < SmallestCapacitance) {
        C = SmallestCapacitance;
    }
}

void voltageUp(float& Uges) {
    Uges = Uges + VoltageStep;
}

void voltageDown(float& Uges) {
    Uges = Uges - VoltageStep;
    if (Uges < 0) {
        Uges = 0;
    }
}

} // namespace wien
