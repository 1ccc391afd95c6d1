#include "filters/CutoffScan.h"

#include <cmath>
#include <limits>

#include "graphics/SafeRound.h"

namespace filters {

namespace {

constexpr float NominalVolts = 10.0F;

bool positiveFinite(float x) {
    return std::isfinite(x) && x > 0.0F;
}

// Whole millivolts, halves to even, in 32 bits: an under-damped peak far above 32.767 V must
// still compare as larger than Ug. Beyond the int range the value saturates, which keeps the
// order against any Ug a 10 V drive can give.
int wholeMillivolts(float millivolts) {
    return graphics::roundHalfEvenClamped(millivolts, std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max());
}

enum class Output { AcrossC, AcrossL };

struct ScanPoint {
    float XL = 0, negXc = 0, Z = 0, I = 0, U = 0;
    bool finite() const {
        return std::isfinite(XL) && std::isfinite(negXc) && std::isfinite(Z) && std::isfinite(I) &&
               std::isfinite(U);
    }
};

// Products of tiny typed values can underflow to 0; the scan stops on the NaN instead.
float quotientOrNaN(float numerator, float denominator) {
    return denominator != 0.0F ? numerator / denominator : std::numeric_limits<float>::quiet_NaN();
}

ScanPoint evaluate(const state::FilterValues& v, float f, float pi, Output out) {
    ScanPoint p;
    p.XL = 2.0F * pi * f * v.L;
    p.negXc = -quotientOrNaN(1.0F, 2.0F * pi * f * v.C);
    const float X = p.negXc + p.XL;
    p.Z = std::sqrt(v.R * v.R + X * X);
    p.I = quotientOrNaN(v.U1, p.Z);
    p.U = out == Output::AcrossC ? std::fabs(p.negXc * p.I) : p.XL * p.I;
    return p;
}

bool aboveUg(float U, int ugMillivolts) {
    return wholeMillivolts(U * 1000.0F) > ugMillivolts;
}

void store(state::FilterValues& v, float f, const ScanPoint& p, Output out) {
    v.f = f;
    v.XL = p.XL;
    v.negXc = p.negXc;
    v.Z = p.Z;
    v.I = p.I;
    (out == Output::AcrossC ? v.UCscan : v.ULscan) = p.U;
    v.fg = f;
}

// Where the crossing lies when the scan stopped: a frequency it reached, or beyond the last one
// in the direction it went.
state::CutoffPlace placeOf(const ScanResult& r, float fg, bool upwards) {
    if (r.stop != ScanStop::Reached) {
        return upwards ? state::CutoffPlace::AboveDiagram : state::CutoffPlace::BelowDiagram;
    }
    if (fg < DiagramLowHz) {
        return state::CutoffPlace::BelowDiagram;
    }
    if (fg > DiagramHighHz) {
        return state::CutoffPlace::AboveDiagram;
    }
    return state::CutoffPlace::InDiagram;
}

// From the first frequency, which is already at or below Ug, back towards the pass band while
// the output stays there; fg is the last such frequency. This side of an over-damped curve can
// be so flat that half a millivolt spans several steps, so the voltages are compared unrounded.
void scanBack(state::FilterValues& v, float pi, Output out, ScanResult& result) {
    const bool upwards = out == Output::AcrossL;
    result.backwards = true;
    float f = v.f;
    for (;;) {
        if (result.steps >= MaxScanSteps) {
            result.stop = ScanStop::StepLimit;
            return;
        }
        const float next = upwards ? f + v.fStep : f - v.fStep;
        if (upwards ? next > DiagramHighHz : next < DiagramLowHz) {
            result.stop = ScanStop::DiagramEdge;
            return;
        }
        if (!positiveFinite(next) || next == f) {
            result.stop = ScanStop::FrequencyNotUsable;
            return;
        }
        const ScanPoint p = evaluate(v, next, pi, out);
        ++result.steps;
        if (!p.finite()) {
            result.stop = ScanStop::VoltageNotFinite;
            return;
        }
        if (p.U * 1000.0F > v.UgMilli) {
            result.stop = ScanStop::Reached;
            return;
        }
        f = next;
        store(v, f, p, out);
    }
}

ScanResult scan(state::FilterValues& v, float pi, Output out) {
    const bool upwards = out == Output::AcrossC;
    float& U = upwards ? v.UCscan : v.ULscan;
    ScanResult result;

    // The first test always passes with the 10 V drive: U starts at U1.
    U = v.U1;
    float f = upwards ? v.fres / 2.0F : 2.0F * v.fres;
    // Whatever stops the scan, fg is a frequency it reached.
    if (positiveFinite(f)) {
        v.f = f;
        v.fg = f;
    }
    const auto finish = [&](bool searchedUpwards) {
        result.place = placeOf(result, v.fg, searchedUpwards);
        v.fgPlace = result.place;
        return result;
    };
    if (!std::isfinite(U) || !std::isfinite(v.UgMilli)) {
        result.stop = ScanStop::VoltageNotFinite;
        return finish(upwards);
    }
    const int ugMillivolts = wholeMillivolts(v.UgMilli);

    while (aboveUg(U, ugMillivolts)) {
        if (result.steps >= MaxScanSteps) {
            result.stop = ScanStop::StepLimit;
            return finish(upwards);
        }
        const float next = upwards ? f + v.fStep : f - v.fStep;
        if (!positiveFinite(next) || next == f) {
            result.stop = ScanStop::FrequencyNotUsable;
            return finish(upwards);
        }
        const ScanPoint p = evaluate(v, next, pi, out);
        ++result.steps;
        if (!p.finite()) {
            result.stop = ScanStop::VoltageNotFinite;
            return finish(upwards);
        }
        f = next;
        store(v, f, p, out);
    }
    result.stop = ScanStop::Reached;
    if (result.steps == 1) {
        scanBack(v, pi, out, result);
        return finish(!upwards);
    }
    return finish(upwards);
}

} // namespace

void computeResonance(state::FilterValues& v, float pi) {
    const float denominator = 2.0F * pi * std::sqrt(v.C * v.L);
    // C * L can underflow to 0 for tiny typed values; resonanceUsable then refuses the NaN.
    v.fres = denominator > 0.0F ? 1.0F / denominator : std::numeric_limits<float>::quiet_NaN();
    v.f = v.fres;
    v.XL = 2.0F * pi * v.f * v.L;
    v.RvIdeal = v.XL * std::sqrt(2.0F);
}

bool resonanceUsable(const state::FilterValues& v) {
    return positiveFinite(v.C) && positiveFinite(v.L) && positiveFinite(v.fres) &&
           std::isfinite(2.0F * v.fres) && positiveFinite(v.XL) && positiveFinite(v.RvIdeal) &&
           std::isfinite(NominalVolts / v.RvIdeal);
}

float scanStepHz(float fresHz) {
    const float step = fresHz / 1500.0F;
    if (!(step >= 1.0F)) { // NaN as well
        return 1.0F;
    }
    return std::floor(step);
}

void setNominalDrive(state::FilterValues& v, float pi) {
    v.U1 = NominalVolts;
    v.Ug = v.U1 / std::sqrt(2.0F);
    v.UgMilli = v.Ug * 1000.0F;
    v.I = quotientOrNaN(v.U1, v.R);
    v.Ures = 2.0F * v.I * pi * v.fres * v.L;
}

void setDrive(state::FilterValues& v, float pi) {
    v.u1Px = 17.5F * v.U1;
    v.Ug = v.U1 / std::sqrt(2.0F);
    v.I = quotientOrNaN(v.U1, v.R);
    v.Ures = 2.0F * v.I * pi * v.fres * v.L;
}

bool dampingResistorUsable(const state::FilterValues& v, float pi) {
    state::FilterValues trial = v;
    setNominalDrive(trial, pi);
    return positiveFinite(trial.R) && std::isfinite(trial.I) && std::isfinite(trial.Ures);
}

bool dampingTooLarge(const state::FilterValues& v) {
    return 0.9F * v.Ug > v.Ures;
}

ScanResult scanCutoffLowPass(state::FilterValues& v, float pi) {
    return scan(v, pi, Output::AcrossC);
}

ScanResult scanCutoffHighPass(state::FilterValues& v, float pi) {
    return scan(v, pi, Output::AcrossL);
}

} // namespace filters
