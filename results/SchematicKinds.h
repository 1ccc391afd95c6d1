#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace results::schematic {

// A text label, its cell counted from the cell of the "U1" label.
struct Label {
    std::string_view text;
    int rowOffset = 0;
    int columnOffset = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

// What one filter kind draws differently from the others; pixel offsets are from the origin.
struct Kind {
    std::string_view upperWire; // DRAW strings, run in this order from the upper input terminal
    std::string_view shunt;
    std::string_view lowerWire;
    int outputX = 0;   // x of both output terminals
    int junctionX = 0; // x of the shunt's junctions with the upper and the lower wire
    std::optional<Point> inductorFill;
    std::array<Label, 5> labels; // printed in this order; an empty text ends the list
};

// Indexed by filter kind - 1.
inline constexpr std::array<Kind, 6> Kinds{{
    // 1 RC low-pass
    {"BR3R30U6R25D12L25U6BR25R30NR50",
     "D30L10D1R20U1L10BD5L10D1R20U1L10D32",
     "NL85R50",
     181,
     128,
     std::nullopt,
     {{{"U1", 0, 0}, {"U2=Uc", 0, 16}, {"R", -3, 6}, {"C", 0, 9}}}},
    // 2 RC high-pass
    {"BR3R40U10R1D20L1U10BR5D10R1U20L1D10R40NR50",
     "D21L6D25R12U25L6BD25D21",
     "NL85R50",
     181,
     128,
     std::nullopt,
     {{{"U1", 0, 0}, {"U2=UR", 0, 16}, {"C", -3, 5}, {"R", 0, 9}}}},
    // 3 RL low-pass
    {"BR3R30U6R25D12L25U6BR25R30NR50",
     "D21L6D25R12U25L6BD25D21",
     "NL85R50",
     181,
     128,
     Point{75, 20},
     {{{"U1", 0, 0}, {"U2=UR", 0, 16}, {"L", -3, 6}, {"R", 0, 9}}}},
    // 4 RL high-pass
    {"BR3R30U6R25D12L25U6BR25R30NR50",
     "D21L6D25R12U25L6BD25D21",
     "NL85R50",
     181,
     128,
     Point{127, 65},
     {{{"U1", 0, 0}, {"U2=UL", 0, 16}, {"R", -3, 6}, {"L", 0, 9}}}},
    // 5 LC low-pass
    {"BR3R20U6R25D12L25U6BR25R20U6R25D12L25U6BR25R20NR50",
     "D30L10D1R20U1L10BD5L10D1R20U1L10D32",
     "NL110R50",
     206,
     153,
     Point{110, 20},
     {{{"U1", 0, 0}, {"U2=Uc", 0, 19}, {"Rv", -3, 4}, {"L", -3, 10}, {"C", 0, 12}}}},
    // 6 LC high-pass
    {"BR3R20U6R25D12L25U6BR25R25U10R1D20L1U10BR5D10R1U20L1D10R35NR50",
     "D21L6D25R12U25L6BD25D21",
     "NL109R50",
     206,
     153,
     Point{155, 65},
     {{{"U1", 0, 0}, {"U2=UL", 0, 19}, {"Rv", -3, 4}, {"C", -3, 11}, {"L", 0, 12}}}},
}};

} // namespace results::schematic
