// The number reader: the leading decimal number of any text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "graphics/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const float value = graphics::leadingNumber(text);
    fuzz::check(!std::isnan(value), "a number read is never NaN");
    // Without a digit there is no number: 0.
    bool digit = false;
    for (const char c : text) {
        digit = digit || (c >= '0' && c <= '9');
    }
    fuzz::check(digit || value == 0.0F, "no digit reads as 0");
    return 0;
}
