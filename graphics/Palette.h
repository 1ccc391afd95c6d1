#pragma once

#include <cstdint>

namespace graphics {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// One of the 64 EGA colours, 6 bits rgbRGB: the low-case bit of a channel is worth 0x55, the
// upper-case bit 0xAA.
constexpr Rgb egaColour(int ega) {
    const int e = ega & 63;
    const auto channel = [e](int highBit, int lowBit) {
        return static_cast<std::uint8_t>(((e >> highBit) & 1) * 0xAA + ((e >> lowBit) & 1) * 0x55);
    };
    return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

// The standard EGA/VGA colours of attributes 1 to 15 (attribute 0 shows the page's background).
constexpr int defaultEgaOfAttribute(int attribute) {
    constexpr int table[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    return table[attribute & 15];
}

// What a pixel of `attribute` shows when attribute 0 displays EGA colour `backgroundEga`.
constexpr Rgb shownColour(int attribute, int backgroundEga) {
    return (attribute & 15) == 0 ? egaColour(backgroundEga)
                                 : egaColour(defaultEgaOfAttribute(attribute));
}

} // namespace graphics
