#pragma once

#include <array>

#include "state/ColourSlots.h"
#include "wien/Figure.h"

// The two phasor diagrams of the Wien description as tables of steps.
namespace wien::phasor {

namespace slot = state::slot;
using figure::Arc, figure::Line, figure::Step, figure::Text, figure::draw, figure::drawColour,
    figure::drawWith;

// The diagrams' proportions, handed to DRAW as values so that it rounds them.
inline constexpr float phasorUR1 = 60;
inline constexpr float phasorUc1 = 40;
inline constexpr float phasorUR1C1 =
    72.11F; // the length of the sum of UR1 and Uc1, written as a number
inline constexpr float phasorAngleUR1C1 = -33.7F;
inline constexpr float phasorCurrent = 90;
inline constexpr float phasorBarb1 = 15 + phasorAngleUR1C1;
inline constexpr float phasorBarb2 = phasorAngleUR1C1 - 15;

// Colour slots of what the diagrams show.
inline constexpr int Current = slot::Question;
inline constexpr int Voltage = slot::Formulas;
inline constexpr int SumUR1C1 = slot::ExplainNumberBox;
inline constexpr int Angle = slot::SecondaryText;
inline constexpr int Thales = slot::BackPromptErase;
inline constexpr int Leader = slot::MainText;
inline constexpr int Resistance = slot::ExplainLabels;
inline constexpr int Reactance = slot::Phasors;
inline constexpr int Impedance = slot::KeyHints;

inline constexpr int Small = 32; // the labels' font

// Voltages and currents of the whole network, origin (257, 174).
inline constexpr auto VoltageDiagram = std::to_array<Step>({
    // current IR1C1, one pixel above the voltage axis
    draw("BM257,173"),
    drawColour(Current),
    draw("TA0"),
    drawWith("R=", phasorCurrent),
    draw("TA15NL7"),
    draw("TA345NL7TA0"),
    // UR1
    draw("BM257,174"),
    drawColour(Voltage),
    drawWith("R=", phasorUR1),
    draw("TA15NL7"),
    draw("TA345NL7"),
    // Uc1 from the tip of UR1
    drawColour(Voltage),
    draw("TA270"),
    drawWith("R=", phasorUc1),
    draw("TA285NL7"),
    draw("TA255NL7"),
    // UR1C1, their sum
    draw("BM257,174"),
    drawColour(SumUR1C1),
    drawWith("TA=", phasorAngleUR1C1),
    drawWith("R=", phasorUR1C1),
    drawWith("TA=", phasorBarb1),
    draw("NL7"),
    drawWith("TA=", phasorBarb2),
    draw("NL7"),
    Arc{318, 214, 14, Angle, 5.3F, 0},
    // U2 from the origin
    draw("BM257,174"),
    drawColour(Voltage),
    draw("TA300R60"),
    draw("TA315NL7"),
    draw("TA285NL7"),
    // the current again, from the tip of UR1C1
    draw("BM318,214"),
    drawColour(Current),
    draw("TA0"),
    drawWith("R=", phasorCurrent),
    draw("TA15NL7"),
    draw("TA345NL7TA0"),
    Arc{362, 214, 45, Thales, 3.14F, 0},
    // IR2 and from its tip IC2
    draw("BM318,214"),
    drawColour(Current),
    draw("TA300R45"),
    draw("TA315NL7"),
    draw("TA285NL7"),
    draw("TA30R80"),
    draw("TA45NL7"),
    draw("TA15NL7TA0"),
    // U2 from the tip of UR1C1, in phase with IR2
    draw("BM317,214"),
    drawColour(Voltage),
    draw("TA300R60"),
    draw("TA315NL7"),
    draw("TA285NL7"),
    // Uges
    draw("BM257,174"),
    drawColour(Voltage),
    draw("TA314R129"),
    draw("TA330NL7"),
    draw("TA300NL7"),
    Arc{257, 174, 27, Angle, 5.7F, 6.25F},  // phi1
    Arc{257, 174, 23, Angle, 5.5F, 6.25F},  // phiges
    Arc{257, 174, 16, Angle, 5.28F, 6.25F}, // phi2
    Arc{257, 174, 31, Angle, 5.25F, 5.45F}, // phiU2
    Text{164, 297, Voltage, Small, 0, "UR1"},
    Text{163, 332, Current, Small, 0, "IR1C1"},
    Text{202, 322, Voltage, Small, 0, "Uc1"},
    Text{204, 392, Current, Small, 0, "IR1C1"},
    Text{194, 286, SumUR1C1, Small, 0, "UR1C1"},
    Text{177, 286, Angle, Small, 0, "phi1"},
    Text{155, 253, Angle, Small, 0, "phiges"},
    Line{272, 162, 279, 178, Leader},
    Text{164, 247, Angle, Small, 0, "phi2"},
    Line{266, 168, 271, 177, Leader},
    Text{224, 397, Current, Small, 0, "IC2"},
    Text{236, 337, Current, Small, 0, "IR2"},
    Text{219, 332, Angle, Small, 0, "phi2"},
    Text{214, 267, Voltage, Small, 0, "U2"},
    Text{254, 347, Voltage, Small, 0, "U2"},
    Text{254, 309, Voltage, Small, 0, "Uges"},
    Text{198, 246, Angle, Small, 0, "phiU2"},
});

// The network's impedances, origin (165, 197).
inline constexpr auto ImpedanceDiagram = std::to_array<Step>({
    draw("TA0"),
    // R1
    draw("BM165,197"),
    drawColour(Resistance),
    draw("TA0R60"),
    draw("TA15NL7"),
    draw("TA345NL7"),
    // Xc1 from the tip of R1
    drawColour(Reactance),
    draw("TA270R40"),
    draw("TA285NL7"),
    draw("TA255NL7"),
    // Z1
    draw("BM165,197"),
    drawColour(Impedance),
    draw("TA326"),
    draw("R72"),
    draw("TA343NL7"),
    draw("TA310NL7TA0"),
    Arc{165, 197, 27, Angle, 5.7F, 6.25F}, // phi1
    Text{187, 215, Resistance, Small, 0, "R1"},
    Text{218, 229, Reactance, Small, 0, "Xc1"},
    Text{216, 204, Impedance, Small, 0, "Z1"},
    Text{200, 194, Angle, Small, 0, "phi1"},
    // Z2 from the origin, and again from the tip of Z1
    draw("BM165,197"),
    drawColour(Impedance),
    draw("TA300R60"),
    draw("TA315NL7"),
    draw("TA285NL7"),
    draw("BM225,237"),
    drawColour(Impedance),
    draw("TA300R60"),
    draw("TA315NL7"),
    draw("TA285NL7"),
    // RealteilZ2 and ImaginärteilZ2
    draw("BM225,237"),
    drawColour(Resistance),
    draw("TA0R30"),
    draw("TA15NL7"),
    draw("TA345NL7"),
    draw("BM255,237"),
    drawColour(Reactance),
    draw("TA270R53"),
    draw("TA285NL7"),
    draw("TA255NL7"),
    // Zges
    draw("BM165,197"),
    drawColour(Impedance),
    draw("TA314R129"),
    draw("TA330NL7"),
    draw("TA300NL7TA0"),
    Arc{165, 197, 23, Angle, 5.5F, 6.25F},
    Arc{165, 197, 16, Angle, 5.28F, 6.25F},
    Arc{165, 197, 29, Angle, 5.25F, 5.45F},
    Text{217, 150, Angle, Small, 0, "phiZ2"},
    Text{226, 150, Angle, Small, 0, "=phiU2"},
    Text{227, 235, Resistance, Small, 0, "Realteil Z2"},
    Text{277, 259, Reactance, Small, 0, "Imaginärteil Z2"},
    Text{242, 178, Impedance, Small, 0, "Z2"},
    Text{257, 241, Impedance, Small, 0, "Z2"},
    Text{277, 218, Impedance, Small, 0, "Zges"},
    Text{240, 230, Angle, Small, 0, "phi2"},
    Text{178, 157, Angle, Small, 0, "phiges"},
    Line{178, 186, 186, 201, Leader},
    Text{187, 159, Angle, Small, 0, "phi2"},
    Line{176, 195, 179, 201, Leader},
});

} // namespace wien::phasor
