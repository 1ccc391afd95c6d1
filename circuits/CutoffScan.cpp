#include "circuits/CutoffScan.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace circuits {

namespace {

constexpr float NominalVolts = 10.0F;

bool positiveFinite(float x) {
    return std::isfinite(x) && x > 0.0F;
}

// Whole millivolts, halves to even, in the range of 32 bits: an under-damped peak far above
// 32.767 V must still compare as larger than Ug. Beyond that range the value saturates, which
// keeps the order against any Ug a 10 V drive can give. Kept as a double: only compared.
double wholeMillivolts(float millivolts) {
    constexpr double Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    const double mv = millivolts;
    if (std::isnan(mv) || mv <= Lowest) {
        return Lowest;
    }
    if (mv >= Highest) {
        return Highest;
    }
    return std::nearbyint(mv); // default rounding mode: to nearest, ties to even
}

enum class Output { AcrossC, AcrossL };

bool finite(const ScanPoint& p) {
    return std::isfinite(p.XL) && std::isfinite(p.negXc) && std::isfinite(p.Z) &&
           std::isfinite(p.I) && std::isfinite(p.U);
}

// Products of tiny typed values can underflow to 0; the scan stops on the NaN instead.
float quotientOrNaN(float numerator, float denominator) {
    return denominator != 0.0F ? numerator / denominator : std::numeric_limits<float>::quiet_NaN();
}

ScanPoint evaluate(const ScanInput& in, float f, float pi, Output out) {
    const LcCircuit& c = in.circuit;
    ScanPoint p;
    p.f = f;
    p.XL = 2.0F * pi * f * c.L;
    p.negXc = -quotientOrNaN(1.0F, 2.0F * pi * f * c.C);
    const float X = p.negXc + p.XL;
    p.Z = std::sqrt(c.R * c.R + X * X);
    p.I = quotientOrNaN(in.U1, p.Z);
    p.U = out == Output::AcrossC ? std::fabs(p.negXc * p.I) : p.XL * p.I;
    return p;
}

bool aboveUg(float U, double ugMillivolts) {
    return wholeMillivolts(U * 1000.0F) > ugMillivolts;
}

void keep(ScanResult& r, const ScanPoint& p) {
    r.found = true;
    r.at = p;
    r.fg = p.f;
}

// Where the crossing lies when the scan stopped: a frequency it reached, or beyond the last one
// in the direction it went.
CutoffPlace placeOf(const ScanResult& r, bool upwards) {
    if (r.stop != ScanStop::Reached) {
        return upwards ? CutoffPlace::AboveDiagram : CutoffPlace::BelowDiagram;
    }
    if (r.fg < DiagramLowHz) {
        return CutoffPlace::BelowDiagram;
    }
    if (r.fg > DiagramHighHz) {
        return CutoffPlace::AboveDiagram;
    }
    return CutoffPlace::InDiagram;
}

// From the first frequency, which is already at or below Ug, back towards the pass band while
// the output stays there; fg is the last such frequency. This side of an over-damped curve can
// be so flat that half a millivolt spans several steps, so the voltages are compared unrounded.
void scanBack(const ScanInput& in, float pi, Output out, ScanResult& result) {
    const bool upwards = out == Output::AcrossL;
    result.backwards = true;
    float f = result.at.f;
    for (;;) {
        if (result.steps >= MaxScanSteps) {
            result.stop = ScanStop::StepLimit;
            return;
        }
        const float next = upwards ? f + in.fStep : f - in.fStep;
        if (upwards ? next > DiagramHighHz : next < DiagramLowHz) {
            result.stop = ScanStop::DiagramEdge;
            return;
        }
        if (!positiveFinite(next) || next == f) {
            result.stop = ScanStop::FrequencyNotUsable;
            return;
        }
        const ScanPoint p = evaluate(in, next, pi, out);
        ++result.steps;
        if (!finite(p)) {
            result.stop = ScanStop::VoltageNotFinite;
            return;
        }
        if (p.U * 1000.0F > in.UgMilli) {
            result.stop = ScanStop::Reached;
            return;
        }
        f = next;
        keep(result, p);
    }
}

ScanResult scan(const ScanInput& in, float pi, Output out) {
    const bool upwards = out == Output::AcrossC;
    ScanResult result;

    // The first test always passes with the 10 V drive: U starts at U1.
    float U = in.U1;
    float f = upwards ? in.fres / 2.0F : 2.0F * in.fres;
    // Whatever stops the scan, fg is a frequency it reached.
    if (positiveFinite(f)) {
        result.found = true;
        result.fg = f;
        result.at.f = f;
        result.at.U = U;
    }
    const auto finish = [&](bool searchedUpwards) {
        result.place = placeOf(result, searchedUpwards);
        return result;
    };
    if (!std::isfinite(U) || !std::isfinite(in.UgMilli)) {
        result.stop = ScanStop::VoltageNotFinite;
        return finish(upwards);
    }
    const double ugMillivolts = wholeMillivolts(in.UgMilli);

    while (aboveUg(U, ugMillivolts)) {
        if (result.steps >= MaxScanSteps) {
            result.stop = ScanStop::StepLimit;
            return finish(upwards);
        }
        const float next = upwards ? f + in.fStep : f - in.fStep;
        if (!positiveFinite(next) || next == f) {
            result.stop = ScanStop::FrequencyNotUsable;
            return finish(upwards);
        }
        const ScanPoint p = evaluate(in, next, pi, out);
        ++result.steps;
        if (!finite(p)) {
            result.stop = ScanStop::VoltageNotFinite;
            return finish(upwards);
        }
        f = next;
        U = p.U;
        keep(result, p);
    }
    result.stop = ScanStop::Reached;
    if (result.steps == 1) {
        scanBack(in, pi, out, result);
        return finish(!upwards);
    }
    return finish(upwards);
}

} // namespace

Resonance resonanceOf(float C, float L, float pi) {
    Resonance r;
    const float denominator = 2.0F * pi * std::sqrt(C * L);
    // C * L can underflow to 0 for tiny typed values; resonanceUsable then refuses the NaN.
    r.fres = denominator > 0.0F ? 1.0F / denominator : std::numeric_limits<float>::quiet_NaN();
    r.XL = 2.0F * pi * r.fres * L;
    r.RvIdeal = r.XL * std::sqrt(2.0F);
    return r;
}

bool resonanceUsable(float C, float L, const Resonance& r) {
    return positiveFinite(C) && positiveFinite(L) && positiveFinite(r.fres) &&
           std::isfinite(2.0F * r.fres) && positiveFinite(r.XL) && positiveFinite(r.RvIdeal) &&
           std::isfinite(NominalVolts / r.RvIdeal);
}

float scanStepHz(float fresHz) {
    const float step = fresHz / 1500.0F;
    if (!(step >= 1.0F)) { // NaN as well
        return 1.0F;
    }
    return std::floor(step);
}

Drive driveOf(float U1, const LcCircuit& c, float fres, float pi) {
    Drive d;
    d.U1 = U1;
    d.Ug = d.U1 / std::sqrt(2.0F);
    d.UgMilli = d.Ug * 1000.0F;
    d.I = quotientOrNaN(d.U1, c.R);
    d.Ures = 2.0F * d.I * pi * fres * c.L;
    return d;
}

Drive nominalDrive(const LcCircuit& c, float fres, float pi) {
    return driveOf(NominalVolts, c, fres, pi);
}

bool dampingResistorUsable(const LcCircuit& c, float fres, float pi) {
    const Drive d = nominalDrive(c, fres, pi);
    return positiveFinite(c.R) && std::isfinite(d.I) && std::isfinite(d.Ures);
}

bool dampingTooLarge(const Drive& d) {
    return 0.9F * d.Ug > d.Ures;
}

ScanResult scanCutoffLowPass(const ScanInput& in, float pi) {
    return scan(in, pi, Output::AcrossC);
}

ScanResult scanCutoffHighPass(const ScanInput& in, float pi) {
    return scan(in, pi, Output::AcrossL);
}

ScanResult scanCutoffOf(FilterKind kind, const LcCircuit& c, float fres, const Drive& d, float pi) {
    const ScanInput in{c, fres, scanStepHz(fres), d.U1, d.UgMilli};
    return scan(in, pi, kind == FilterKind::LcHighPass ? Output::AcrossL : Output::AcrossC);
}

} // namespace circuits
