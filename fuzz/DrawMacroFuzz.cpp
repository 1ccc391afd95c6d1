// The DRAW interpreter on a page, with any string and any variable references.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "graphics/DrawMacro.h"
#include "platform/Page.h"

namespace {

// A flood fill visits up to the whole page; more than a few per input only make runs slow.
constexpr std::ptrdiff_t MaxFloodFills = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    std::vector<double> refs(in.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (double& r : refs) {
        r = in.ConsumeFloatingPoint<double>();
    }
    const std::string text = in.ConsumeRemainingBytesAsString();
    if (std::count_if(text.begin(), text.end(), [](char c) { return c == 'P' || c == 'p'; }) >
        MaxFloodFills) {
        return -1; // not added to the corpus
    }
    graphics::Canvas canvas;
    int steps = 0;
    platform::Page page(canvas, [&steps] { ++steps; });
    graphics::DrawMacro draw;
    const auto error = draw.run(page, text, refs);
    fuzz::check(steps == 1, "a DRAW string is one step");
    fuzz::check(!error || error->position <= text.size(), "an error stops inside the string");
    fuzz::check(!error || !error->message.empty(), "an error says why");
    return 0;
}
