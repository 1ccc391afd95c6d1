#pragma once

#include <optional>
#include <string_view>

namespace wien {

// What a line typed into the Wien entry means. The line is the entry text of the line input,
// decimal commas already read as points ("5,6" arrives as "5.6").
//
// Values the computations cannot use are refused like a 0, which ends the entry: 0, an empty or
// non-numeric line, a negative value, and values so far outside any real Wien network that
// single precision would overflow (resistances beyond 1 mohm to 1 Tohm, capacitances beyond
// 1 fF to 1000 F, Uges above 1 MVss).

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

// Uges in Vss, stored as typed; negative or unusable values count as 0, which ends the entry.
float typedVoltage(std::string_view line);

} // namespace wien
