#include "results/MeasureText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace results {
namespace {

struct Prefix {
    double scale;
    const char* name;
};

// Largest first; a value takes the first whose scaled form is at least 1 (volts at least 0.1).
constexpr std::array<Prefix, 9> Prefixes = {{{1e9, "G"},
                                             {1e6, "M"},
                                             {1e3, "k"},
                                             {1.0, ""},
                                             {1e-3, "m"},
                                             {1e-6, "µ"},
                                             {1e-9, "n"},
                                             {1e-12, "p"},
                                             {1e-15, "f"}}};

std::string printed(const char* format, double value) {
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// Three significant digits of a magnitude in [1, 1000): "2.51", "25.1", "251"; a magnitude that
// rounds up into the next power of ten takes one digit less after the point ("10.0", "1000").
std::string threeDigits(double magnitude) {
    if (std::round(magnitude * 100.0) < 1000.0) {
        return printed("%.2f", magnitude);
    }
    if (std::round(magnitude * 10.0) < 1000.0) {
        return printed("%.1f", magnitude);
    }
    return printed("%.0f", magnitude);
}

// -0.0 and values that round to zero print without a sign.
std::string signedFixed(double value) {
    std::string text = printed("%.1f", value);
    if (text == "-0.0") {
        text = "0.0";
    }
    return text;
}

} // namespace

std::string withPrefix(double value, const char* unit) {
    if (!std::isfinite(value)) {
        return "-";
    }
    const std::string sign = value < 0.0 ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        return std::string("0 ") + unit;
    }
    const bool volts = std::string_view(unit) == "V";
    if (volts && magnitude >= 0.1 && magnitude < 1.0) {
        // Three significant digits: 0.995 V, and 0.9996 V rounds up to 1.00 V.
        const std::string digits = printed("%.3f", magnitude);
        return sign + (digits == "1.000" ? "1.00" : digits) + " V";
    }
    for (std::size_t i = 0; i < Prefixes.size(); ++i) {
        const double scaled = magnitude / Prefixes[i].scale;
        if (scaled < 1.0 && i + 1 < Prefixes.size()) {
            continue;
        }
        // Rounding can carry into the next prefix up: 999.6 Hz is 1.00 kHz.
        std::string digits = threeDigits(scaled);
        if (digits == "1000" && i > 0) {
            return sign + "1.00 " + Prefixes[i - 1].name + unit;
        }
        return sign + digits + " " + Prefixes[i].name + unit;
    }
    return "-";
}

std::string frequencyField(double hertz) {
    return "f = " + withPrefix(hertz, "Hz");
}

std::string voltageField(double u2Volts, double gainDb) {
    const std::string db = std::isfinite(gainDb) ? signedFixed(gainDb) + " dB" : "- dB";
    return "U2 = " + withPrefix(u2Volts, "V") + "  (" + db + ")";
}

std::string phaseField(double degrees) {
    return "φ = " + (std::isfinite(degrees) ? signedFixed(degrees) : std::string("-")) + "°";
}

} // namespace results
