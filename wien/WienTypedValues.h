#pragma once

#include <optional>
#include <string_view>

namespace wien {

// What a line typed into the Wien entry means. The line is the entry text of the line input,
// decimal commas already read as points ("5,6" arrives as "5.6").
//
// Values whose text would not fit their field are refused like a 0, which ends the entry: 0, an
// empty or non-numeric line, a negative value, resistances outside 0.05 ohm to 999 Mohm and
// capacitances outside 0.05 nF to 999 µF (see resistanceShown, capacitanceShown).

// R1 or R2 typed in kilohm: the value in ohm, or nothing when the entry ends here.
std::optional<float> typedResistance(std::string_view line);

// C1 or C2: "1.5u" (µF) and "22n" (nF), lower case only, the unit letter as the very last
// character. A line with any other last character ("22", "1.5u ") leaves the value as it is.
struct TypedCapacitance {
    enum class Meaning { EndEntry, Keep, Set };
    Meaning meaning = Meaning::EndEntry;
    float farad = 0; // for Set
};
TypedCapacitance typedCapacitance(std::string_view line);

// Uges in Vss, stored as typed. A negative value or one above 99.9 Vss is refused: it counts as
// 0, which ends the entry, and the entry says so.
struct TypedVoltage {
    float Uges = 0;
    bool refused = false;
};
TypedVoltage typedVoltage(std::string_view line);

} // namespace wien
