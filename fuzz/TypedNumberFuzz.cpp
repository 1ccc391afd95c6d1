// A typed number text with the exponent text of a prefix: the prefix always counts, whatever the
// number text holds, and a plain number is joined to it as typed.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "filters/TypedNumber.h"
#include "fuzz/FuzzCheck.h"
#include "graphics/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The exponent texts of the prefix tables, and the empty one before any conversion.
    constexpr std::array<std::pair<std::string_view, int>, 8> Exponents = {{{"", 0},
                                                                            {"E0", 0},
                                                                            {"E3", 3},
                                                                            {"E6", 6},
                                                                            {"E-3", -3},
                                                                            {"E-6", -6},
                                                                            {"E-9", -9},
                                                                            {"E-12", -12}}};
    const auto& [exponent, power] = Exponents[data[0] % Exponents.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string combined = filters::combinedText(text, exponent);
    const float value = graphics::leadingNumber(combined);
    fuzz::check(!std::isnan(value), "a combined number is never NaN");
    const float alone = graphics::leadingNumber(text);
    if (std::isnormal(alone) && std::isnormal(value)) {
        const double expected = static_cast<double>(alone) * std::pow(10.0, power);
        fuzz::check(std::fabs(static_cast<double>(value) - expected) <= std::fabs(expected) * 1e-6,
                    "the value is the number times the prefix");
    }
    bool digit = false;
    for (const char c : text) {
        digit = digit || (c >= '0' && c <= '9');
    }
    fuzz::check(digit || value == 0.0F, "no digit reads as 0, whatever the prefix");
    if (filters::isPlainNumber(text)) {
        fuzz::check(combined == std::string(text) + std::string(exponent),
                    "a plain number is joined as typed");
    }
    return 0;
}
