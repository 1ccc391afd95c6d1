/*
 * Moves one component or the input voltage of a filter case by one step and recomputes what
 * depends on it. tunedStep works on a copy: it changes the value, lets settle check the limits and
 * compute fg, and only then rewrites the texts, so a refused step leaves the caller's case
 * untouched. LC kinds take the longer way through settleLc, which also sets fres and fgPlace. The
 * other functions give the order of the values, their readout text and a comparison of circuits.
 */
#include "results/Tuning.h"

#include <array>
#include <cmath>
#include <string>

#include "circuits/CutoffScan.h"
#include "circuits/Pi.h"
#include "circuits/Solvers.h"
#include "filters/PrefixTables.h"
#include "graphics/NumberFormat.h"
#include "results/MeasureText.h"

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

// The limit itself is refused, as are zero, infinity and NaN: a capacitor of exactly 1e-3 F fails.
bool positiveBelow(float value, float limit) {
    return std::isfinite(value) && value > 0.0F && value < limit;
}

// Hands out a reference into the case, so that tunedStep can read and write the chosen field
// without a switch of its own.
float& valueOf(state::FilterCase& v, TunedValue which) {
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
    // The prefix is chosen from the single-precision value, but the digits come from the double,
    // which has not been rounded to a float yet.
    const auto text = [&](state::Quantity q, std::string& digits, std::string& prefix) {
        const filters::ComputedPrefix chosen = filters::computedPrefix(q, value);
        // The divisors are powers of ten that single precision holds only nearly.
        const double divisor = std::pow(10.0, std::round(std::log10(chosen.divisor)));
        // With a divisor held as roughly 1e-9 the logarithm rounds to -9, so a stepped value of
        // 1e-7 gives 100.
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
    // U1 has no text to rewrite here; summaryLine takes it as a number.
    case TunedValue::U1:
        break;
    }
}

// Unlike the component limits, both ends count as inside: 10 Hz and 100 kHz pass.
bool cutoffInRange(float fg) {
    return std::isfinite(fg) && fg >= LowestHz && fg <= HighestHz;
}

// The LC dialog's own steps after its values are known: the resonance and the scan at the
// nominal drive. False where the dialog would have refused the circuit or found no fg inside the
// diagram.
bool settleLc(state::FilterCase& c) {
    const circuits::Resonance resonance = circuits::resonanceOf(c.C, c.L, circuits::PI);
    const circuits::LcCircuit circuit{c.R, c.C, c.L};
    // The tests run from left to right, so the later ones only see a resonance already found
    // usable. RvIdeal is compared by negation so that a NaN is refused as well.
    if (!circuits::resonanceUsable(c.C, c.L, resonance) ||
        !graphics::fitsField("##.##", resonance.fres / 1000.0F) || !(resonance.RvIdeal < MaxOhm) ||
        !circuits::dampingResistorUsable(circuit, resonance.fres, circuits::PI)) {
        return false;
    }
    c.fres = resonance.fres;
    const circuits::Drive nominal = circuits::nominalDrive(circuit, c.fres, circuits::PI);
    // The scan gets the nominal drive's U1, not c.U1, so the voltage the user steps does not enter
    // into the search for fg.
    const circuits::ScanInput scan{circuit, c.fres, circuits::scanStepHz(c.fres), nominal.U1,
                                   nominal.UgMilli};
    const circuits::ScanResult found = c.kind == state::FilterKind::LcHighPass
                                           ? circuits::scanCutoffHighPass(scan, circuits::PI)
                                           : circuits::scanCutoffLowPass(scan, circuits::PI);
    // These fields are written even if the result is then refused; c is the copy that tunedStep
    // drops in that case.
    c.fgPlace = found.place;
    c.fg = found.fg;
    return found.found && found.place == state::CutoffPlace::InDiagram && cutoffInRange(c.fg);
}

// fg for the new values, as the dialog of the family computes it.
bool settle(state::FilterCase& c) {
    // U1 may be negative, so its size is tested: -999 V passes, -1000 V does not. The negated
    // comparison also turns away a NaN.
    if (!positiveBelow(c.R, MaxOhm) || !(std::fabs(c.U1) < MaxVolt) || c.U1 == 0.0F) {
        return false;
    }
    if (state::isLcKind(c.kind)) {
        return positiveBelow(c.C, MaxFarad) && positiveBelow(c.L, MaxHenry) && settleLc(c);
    }
    std::optional<float> fg;
    if (state::isRcKind(c.kind)) {
        // A component out of range becomes an empty fg without being computed, so it meets a
        // failed computation in the one check below.
        fg = positiveBelow(c.C, MaxFarad) ? circuits::rcCutoff(circuits::PI, c.R, c.C)
                                          : std::nullopt;
    } else {
        fg = positiveBelow(c.L, MaxHenry) ? circuits::rlCutoff(circuits::PI, c.R, c.L)
                                          : std::nullopt;
    }
    if (!fg || !cutoffInRange(*fg)) {
        return false;
    }
    c.fg = *fg;
    return true;
}

} // namespace

// The spans point into the constant arrays above, so they stay valid after the call.
std::span<const TunedValue> tuningOrder(FilterKind kind) {
    if (state::isRcKind(kind)) {
        return RcOrder;
    }
    if (state::isRlKind(kind)) {
        return RlOrder;
    }
    return LcOrder;
}

std::optional<state::FilterCase> tunedStep(const state::FilterCase& from, TunedValue which,
                                           StepDirection direction) {
    state::FilterCase next = from;
    // A reference into the copy: assigning to it below changes next itself, which is what settle
    // then examines.
    float& value = valueOf(next, which);
    double stepped = 0;
    if (which == TunedValue::U1) {
        stepped = static_cast<double>(value) + (direction == StepDirection::Up ? 1.0 : -1.0);
        // U1 keeps its sign: a step through 0 would pass the value every dialog refuses.
        if (!(stepped * static_cast<double>(value) > 0.0)) {
            // From 1 V a step down gives 0 and from 0.5 V it gives -0.5 V; neither product is
            // above 0, so both are refused. From -3 V a step up gives -2 V and passes.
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
    if (!settle(next)) {
        return std::nullopt;
    }
    writeTexts(next.texts, which, stepped, value);
    return next;
}

circuits::Circuit circuitOf(const state::FilterCase& c) {
    return circuits::Circuit{c.kind, c.R, c.C, c.L, c.U1};
}

// Compares only the kind and the four input values, and exactly; fg, fres and the texts are left
// out.
bool sameCircuit(const state::FilterCase& a, const state::FilterCase& b) {
    return a.kind == b.kind && a.R == b.R && a.C == b.C && a.L == b.L && a.U1 == b.U1;
}

std::string tunedValueText(const state::FilterCase& shown, TunedValue which) {
    const state::FilterCase& v = shown;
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
