// UTF-8 to code page 437 and back, with any bytes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "graphics/Cp437.h"

namespace {

bool wellFormedUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto c = graphics::decodeUtf8(text);
        if (!c) {
            return false;
        }
        text.remove_prefix(c->length);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Any codes give well-formed UTF-8 that reads back as the same codes (0 shows as a blank).
    const std::string utf8 = graphics::cp437ToUtf8(bytes);
    fuzz::check(wellFormedUtf8(utf8), "codes become well-formed UTF-8");
    std::string expected(bytes);
    for (char& c : expected) {
        c = c == '\0' ? ' ' : c;
    }
    fuzz::check(graphics::toCp437(utf8) == expected, "codes survive the way to UTF-8 and back");

    // Any bytes: refused or converted, one code for each character.
    if (const auto codes = graphics::toCp437(bytes)) {
        fuzz::check(wellFormedUtf8(bytes), "only well-formed UTF-8 converts");
        fuzz::check(codes->size() <= bytes.size(), "a character is one code");
        fuzz::check(graphics::toCp437(graphics::cp437ToUtf8(*codes)).has_value(),
                    "converted text converts again");
    }
    try {
        const std::string drawn = graphics::cp437OrThrow(bytes);
        fuzz::check(drawn.size() <= bytes.size(), "drawing takes at most a code a byte");
    } catch (const std::invalid_argument&) {
        // A well-formed character the code page lacks: a program text would be wrong.
    }
    return 0;
}
