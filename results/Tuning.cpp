#include "results/Tuning.h"

#include <array>
#include <cmath>
#include <string>

#include "filters/CutoffScan.h"
#include "filters/PrefixTables.h"
#include "filters/Solvers.h"
#include "graphics/NumberFormat.h"
#include "results/MeasureText.h"
#include "state/Pi.h"

namespace results {
namespace {

using state::FilterKind;

constexpr std::array<TunedValue, 3> RcOrder = {TunedValue::C, TunedValue::U1, TunedValue::R};
constexpr std::array<TunedValue, 3> RlOrder = {TunedValue::L, TunedValue::U1, TunedValue::R};
constexpr std::array<TunedValue, 4> LcOrder = {TunedValue::C, TunedValue::U1, TunedValue::R,
                                               TunedValue::L};

// The largest values the dialogs take, and the range of the result diagrams.
constexpr float MaxOhm = 1e9F;
constexpr float MaxFarad = 1e-3F;
constexpr float MaxHenry = 1000.0F;
constexpr float MaxVolt = 1000.0F;
constexpr float LowestHz = 10.0F;
constexpr float HighestHz = 100000.0F;

bool positiveBelow(float value, float limit) {
    return std::isfinite(value) && value > 0.0F && value < limit;
}

float& valueOf(state::FilterValues& v, TunedValue which) {
    switch (which) {
    case TunedValue::R:
        return v.R;
    case TunedValue::C:
        return v.C;
    case TunedValue::L:
        return v.L;
    case TunedValue::U1:
        break;
    }
    return v.U1;
}

// The summary shows a stepped component as the dialog shows a computed one: its number over the
// prefix its size chooses.
void writeTexts(state::ValueTexts& t, TunedValue which, double stepped, float value) {
    const auto text = [&](state::Quantity q, std::string& digits, std::string& prefix) {
        const filters::ComputedPrefix chosen = filters::computedPrefix(q, value);
        // The divisors are powers of ten that single precision holds only nearly.
        const double divisor = std::pow(10.0, std::round(std::log10(chosen.divisor)));
        digits = graphics::numberText(static_cast<float>(stepped / divisor));
        prefix = std::string(chosen.prefix);
    };
    switch (which) {
    case TunedValue::R:
        text(state::Quantity::R, t.rText, t.rPrefix);
        break;
    case TunedValue::C:
        text(state::Quantity::C, t.cText, t.cPrefix);
        break;
    case TunedValue::L:
        text(state::Quantity::L, t.lText, t.lPrefix);
        break;
    case TunedValue::U1:
        break;
    }
}

bool cutoffInRange(float fg) {
    return std::isfinite(fg) && fg >= LowestHz && fg <= HighestHz;
}

// The LC dialog's own steps after its values are known: resonance, the scan at the nominal
// drive, then the user's U1. False where the dialog would have refused the circuit.
bool settleLc(state::FilterValues& v, FilterKind kind) {
    filters::computeResonance(v, state::PI);
    if (!filters::resonanceUsable(v) || !graphics::fitsField("##.##", v.fres / 1000.0F) ||
        !filters::dampingResistorUsable(v, state::PI)) {
        return false;
    }
    const float u1 = v.U1;
    v.fStep = filters::scanStepHz(v.fres);
    filters::setNominalDrive(v, state::PI);
    if (kind == FilterKind::LcHighPass) {
        filters::scanCutoffHighPass(v, state::PI);
    } else {
        filters::scanCutoffLowPass(v, state::PI);
    }
    v.U1 = u1;
    filters::setDrive(v, state::PI);
    return v.fgPlace == state::CutoffPlace::InDiagram && cutoffInRange(v.fg);
}

// fg and the drive for the new values, as the dialog of the family computes them.
bool settle(state::FilterValues& v, FilterKind kind) {
    if (!positiveBelow(v.R, MaxOhm) || !(std::fabs(v.U1) < MaxVolt) || v.U1 == 0.0F) {
        return false;
    }
    if (state::isLcKind(kind)) {
        return positiveBelow(v.C, MaxFarad) && positiveBelow(v.L, MaxHenry) && settleLc(v, kind);
    }
    std::optional<float> fg;
    if (state::isRcKind(kind)) {
        fg = positiveBelow(v.C, MaxFarad) ? filters::rcCutoff(state::PI, v.R, v.C) : std::nullopt;
    } else {
        fg = positiveBelow(v.L, MaxHenry) ? filters::rlCutoff(state::PI, v.R, v.L) : std::nullopt;
    }
    if (!fg || !cutoffInRange(*fg)) {
        return false;
    }
    v.fg = *fg;
    v.u1Px = 17.5F * v.U1;
    return true;
}

} // namespace

std::span<const TunedValue> tuningOrder(FilterKind kind) {
    if (state::isRcKind(kind)) {
        return RcOrder;
    }
    if (state::isRlKind(kind)) {
        return RlOrder;
    }
    return LcOrder;
}

std::optional<ShownCase> tunedStep(const ShownCase& from, TunedValue which,
                                   StepDirection direction) {
    ShownCase next = from;
    float& value = valueOf(next.values, which);
    double stepped = 0;
    if (which == TunedValue::U1) {
        stepped = static_cast<double>(value) + (direction == StepDirection::Up ? 1.0 : -1.0);
        // U1 keeps its sign: a step through 0 would pass the value every dialog refuses.
        if (!(stepped * static_cast<double>(value) > 0.0)) {
            return std::nullopt;
        }
    } else {
        const std::optional<double> e12 = e12Step(value, direction);
        if (!e12) {
            return std::nullopt;
        }
        stepped = *e12;
    }
    value = static_cast<float>(stepped);
    if (!settle(next.values, next.kind)) {
        return std::nullopt;
    }
    writeTexts(next.texts, which, stepped, value);
    return next;
}

std::string tunedValueText(const ShownCase& shown, TunedValue which) {
    const state::FilterValues& v = shown.values;
    switch (which) {
    case TunedValue::R:
        return (state::isLcKind(shown.kind) ? "Rv = " : "R = ") + withPrefix(v.R, "Ω");
    case TunedValue::C:
        return "C = " + withPrefix(v.C, "F");
    case TunedValue::L:
        return "L = " + withPrefix(v.L, "H");
    case TunedValue::U1:
        break;
    }
    return "U1 = " + withPrefix(v.U1, "V");
}

} // namespace results
