#pragma once

#include <array>

#include "state/ColourSlots.h"
#include "wien/Figure.h"

// The Wien-bridge oscillator of the Wien screen as tables of steps.
namespace wien::oscillator {

namespace slot = state::slot;
using figure::Circle, figure::Foreground, figure::Line, figure::Step, figure::Text,
    figure::VoltageArrow, figure::draw, figure::drawColour;

inline constexpr int Amplifier = slot::MainText;
inline constexpr int Hidden = slot::Background;
inline constexpr int Network = slot::SecondaryText;
inline constexpr int AdjustDot = slot::WienCircle;
inline constexpr int Voltages = slot::Formulas;
// The type letters "Ge" beside the two diodes.
inline constexpr int DiodeType = slot::ExplainLabels;

inline constexpr int Small = 32;
inline constexpr int Thin = 35;

// Offsets from the drawing origin. A circle leaves the pen at its centre, where the DRAW string
// after it goes on; the DRAW colour stays what the last "C=" made it, whatever the circles use.
inline constexpr auto Schematic = std::to_array<Step>({
    Foreground{Amplifier},
    // the amplifier; the pen ends on its output tip
    Line{127, 94, 167, 119},
    Line{127, 94, 127, 144},
    Line{127, 144, 167, 119},
    drawColour(Amplifier),
    draw("NR30BL40BU13NL20BD26NL20"), // output and input stubs
    draw("BR9L3NU3ND3L3BU26NR6"),     // + and - at the inputs
    Circle{147, 95, 2, Amplifier},    // supply terminals and their pins
    draw("BD2D9"),
    Circle{147, 143, 2, Amplifier},
    draw("BU2U9"),
    Circle{202, 200, 3, Amplifier}, // ground terminals and the ground line
    Circle{11, 200, 3, Amplifier},
    draw("BR3R185"),
    Circle{201, 119, 3, {}},                               // output terminal
    draw("BL10U55L8U5L20D10R20U5BL20L8U5L20D10R20U5BL20"), // R5 and R4
    draw("L8U15L30D30R30U15BL30L8D42NR25"), // the diodes' rectangle, down to the inverting input
    draw("D49L5D20R10U20L5BD20D24"),        // R3
    Circle{109, 48, 0, Hidden},             // D1
    draw("E7D16H8BL1NU8ND8"),
    draw("BD29BR8H7D16E8BR1NU8ND8"), // D2, the other way round
    Circle{183, 54, 0, AdjustDot},   // the adjusting arrow across R5
    draw("NG20NH2NF2"),
    // ground junction of R3 and the ground symbol under it
    Circle{89, 200, 2, {}},
    draw("U1L1D2R2U2L1"),
    draw("D10L8D1R16D1L16D1R16U3L8U10"),
    // junctions of the feedback network
    Circle{89, 106, 2, {}},
    draw("U1L1D2R2U2"),
    Circle{97, 64, 2, {}},
    draw("U1L1D2R2U2"),
    Circle{127, 64, 2, {}},
    draw("U1L1D2R2U2"),
    Circle{191, 119, 2, {}},
    draw("U1L1D2R2U2"),
    Circle{191, 64, 2, {}},
    draw("U1L1D2R2U2L1"),
    // the Wien network, from the output node
    drawColour(Network),
    draw("U31L145D29L8D1R16U1L8BD4L8D1R16U1L8"), // up, across and down through C1
    draw("D25L5D20R10U20L5BD20D22R15NR50"),      // R1, on to the non-inverting input
    draw("D23L5D20R10U20L5BD20D24"),             // R2
    Circle{46, 132, 2, Network},
    draw("U1L1D2R2U2L1D1"),
    draw("L15D32L8D1R16U1L8BD4L8D1R16U1L8D32"), // C2
    Circle{61, 132, 2, Network},
    draw("U1L1D2R2U2L1D1"),
    Circle{61, 200, 2, Network},
    draw("U1L1D2R2U2L1D1"),
    Circle{31, 200, 2, Network},
    draw("U1L1D2R2U2L1D1"),
    Text{84, 136, Voltages, Small, 1, "+15V"},
    Text{148, 136, Voltages, Small, 1, "-15V"},
    Text{195, 2, Amplifier, Thin, 5, "0"},
    Text{113, 208, Amplifier, Thin, 1, "A"},
    Text{195, 208, Amplifier, Thin, 1, "0"},
    Text{49, 30, Network, Thin, 1, "C1"},
    Text{95, 26, Network, Thin, 1, "R1"},
    Text{152, 15, Network, Thin, 1, "C2"},
    Text{152, 41, Network, Thin, 1, "R2"},
    Text{142, 93, Amplifier, Thin, 1, "R3"},
    Text{176, 93, Amplifier, Thin, 0, "22k"},
    Text{46, 138, Amplifier, Thin, 1, "R4"},
    Text{70, 137, Amplifier, Thin, 0, "33k"},
    Text{46, 164, Amplifier, Thin, 1, "R5"},
    Text{70, 166, Amplifier, Thin, 0, "50k"},
    Text{36, 93, Amplifier, Thin, 1, "D1"},
    Text{40, 119, DiodeType, Small, 1, "Ge"},
    Text{82, 93, Amplifier, Thin, 1, "D2"},
    Text{82, 119, DiodeType, Small, 1, "Ge"},
    Text{204, 16, Network, Thin, 1, "Wien-Glied"},
});

// The value table's captions stand where the value fields are, whatever the origin.
inline constexpr auto Captions = std::to_array<Step>({
    Text{221, 435, Amplifier, Thin, 1, "Werte: =>"},
    Text{223, 493, Amplifier, Small, 1, "R1 ="},
    Text{233, 493, Amplifier, Small, 1, "C1 ="},
    Text{223, 570, Amplifier, Small, 1, "R2 ="},
    Text{233, 570, Amplifier, Small, 1, "C2 ="},
});

inline constexpr auto VoltageArrows = std::to_array<Step>({
    Foreground{Voltages},
    VoltageArrow{115, 195, 60},
    Text{163, 118, Voltages, Thin, 1, "Ue=U2o"},
    VoltageArrow{201, 193, 68},
    Text{156, 204, Voltages, Thin, 1, "Ua"},
    VoltageArrow{11, 195, 160},
    Text{114, 14, Voltages, Thin, 0, "Uges="},
    Foreground{Amplifier},
});

} // namespace wien::oscillator
