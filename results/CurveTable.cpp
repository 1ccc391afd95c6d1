/*
 * Builds the response curves as comma-separated text: "#" lines naming the cases, a heading row,
 * then one row per sweep frequency. With a settled case, each row carries a second group of three
 * values, computed at the same frequency as the first.
 */
#include "results/CurveTable.h"

#include <array>
#include <cstdio>

#include "circuits/CircuitReading.h"
#include "circuits/FilterResponse.h"
#include "results/ResponseCurves.h"
#include "results/ResultMarks.h"

namespace results {
namespace {

// The summary line without its leading blank.
std::string named(const state::FilterCase& c) {
    const std::string line = summaryLine(c.kind, c.texts, c.U1);
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : line.substr(first);
}

// Starts with a comma because it continues a row already begun; the order of values must match the
// headings.
void appendReading(std::string& out, const circuits::Reading& r) {
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), ",%.6g,%.4f,%.4f", r.u2Volts, r.gainDb, r.phaseDegrees);
    out += text.data();
}

} // namespace

std::string curveTable(const state::FilterCase& shown, const state::FilterCase* settled) {
    std::string out = "# " + named(shown) + "\n";
    if (settled != nullptr) {
        out += "# eingestellt: " + named(*settled) + "\n";
    }
    out += "f_Hz,U2_V,U2_dB,phi_deg";
    if (settled != nullptr) {
        out += ",U2_V_settled,U2_dB_settled,phi_deg_settled";
    }
    out += "\n";
    const circuits::Circuit now = circuitOf(shown);
    // With no settled case this merely repeats the shown circuit and is not read.
    const circuits::Circuit before = settled != nullptr ? circuitOf(*settled) : now;
    for (const float f : circuits::sweepFrequencies(SweepDecades)) {
        std::array<char, 32> frequency{};
        // Nine significant digits identify a float, so ten let the exact frequency be read back.
        std::snprintf(frequency.data(), frequency.size(), "%.10g", static_cast<double>(f));
        out += frequency.data();
        appendReading(out, circuits::readingAt(now, f));
        if (settled != nullptr) {
            appendReading(out, circuits::readingAt(before, f));
        }
        out += "\n";
    }
    return out;
}

} // namespace results
