#include "results/CurveTable.h"

#include <array>
#include <cstdio>

#include "filters/FilterResponse.h"
#include "results/CircuitReading.h"
#include "results/ResponseCurves.h"
#include "results/ResultMarks.h"

namespace results {
namespace {

Circuit circuitOf(const ShownCase& c) {
    return Circuit{c.kind, c.values.R, c.values.C, c.values.L, c.values.U1};
}

// The summary line without its leading blank.
std::string named(const ShownCase& c) {
    const std::string line = summaryLine(c.kind, c.texts, c.values.U1);
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : line.substr(first);
}

void appendReading(std::string& out, const Reading& r) {
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), ",%.6g,%.4f,%.4f", r.u2Volts, r.gainDb, r.phaseDegrees);
    out += text.data();
}

} // namespace

std::string curveTable(const ShownCase& shown, const ShownCase* settled) {
    std::string out = "# " + named(shown) + "\n";
    if (settled != nullptr) {
        out += "# eingestellt: " + named(*settled) + "\n";
    }
    out += "f_Hz,U2_V,U2_dB,phi_deg";
    if (settled != nullptr) {
        out += ",U2_V_settled,U2_dB_settled,phi_deg_settled";
    }
    out += "\n";
    const Circuit now = circuitOf(shown);
    const Circuit before = settled != nullptr ? circuitOf(*settled) : now;
    for (const float f : filters::sweepFrequencies(SweepDecades)) {
        std::array<char, 32> frequency{};
        std::snprintf(frequency.data(), frequency.size(), "%.10g", static_cast<double>(f));
        out += frequency.data();
        appendReading(out, readingAt(now, f));
        if (settled != nullptr) {
            appendReading(out, readingAt(before, f));
        }
        out += "\n";
    }
    return out;
}

} // namespace results
