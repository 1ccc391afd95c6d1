// The number formats: the print form of a single and "###.##"-style fields, for any value and
// any format text.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "graphics/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto single = in.ConsumeFloatingPoint<float>();
    const auto value = in.ConsumeFloatingPoint<double>();
    const std::string format = in.ConsumeRemainingBytesAsString();

    const std::string text = graphics::numberText(single);
    // Seven significant digits, a sign place, a point and an exponent at most.
    fuzz::check(text.size() <= 14, "the print form is short");
    fuzz::check(graphics::numericPrintText(single) == text + " ", "the print form ends blank");
    if (std::isnormal(single) && std::fabs(single) < 3.4e38F) {
        const float back = graphics::leadingNumber(text);
        fuzz::check(std::fabs(back - single) <= std::fabs(single) * 1e-6F,
                    "the print form reads back as the number to seven digits");
    }

    const std::string field = graphics::formatUsing(format, value);
    // A value too wide for its field grows it by a "%" and its digits; a double has at most 309
    // integer digits.
    fuzz::check(field.size() <= format.size() + 330, "a field grows only by its number");
    return 0;
}
