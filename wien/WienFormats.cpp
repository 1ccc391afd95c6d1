#include "wien/WienFormats.h"

#include <limits>
#include <span>

#include "graphics/NumberFormat.h"

namespace wien {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

// A value in [from, below) is written with `format` as value / divisor * multiplier (r / 1000,
// c * 1E9: one of the two is 1, which changes nothing). The rows are tried in order and a later
// matching row replaces the text of an earlier one.
struct FormatRow {
    float from;
    float below;
    const char* format;
    float divisor;
    float multiplier;
};

// The first two rows are ours: without them a resistance below 100 ohm would show whatever text
// was made last, as a rule the other resistor's.
constexpr FormatRow ResistanceRows[] = {
    {-Unbounded, 10, "#.#Ω", 1, 1},
    {10, 100, "##Ω", 1, 1},
    {100, 1000, "###Ω", 1, 1},
    {1000, 10000, "#.#kΩ", 1000, 1},
    {10000, 100000, "##kΩ", 1000, 1},
    {100000, Unbounded, "###kΩ", 1000, 1},
    {1000000, Unbounded, "##.#MΩ", 1000000, 1},
};

// 99 nF, not 100 nF, is where the third digit gets its place.
constexpr FormatRow CapacitanceRows[] = {
    {-Unbounded, 1E-8F, "##.#nF", 1, 1E9F},
    {1E-8F, 9.9E-8F, "##nF", 1, 1E9F},
    {9.9E-8F, 1E-6F, "###nF", 1, 1E9F},
    {1E-6F, Unbounded, "#.#µF", 1, 1E6F},
};

std::string formatByRows(std::span<const FormatRow> rows, float value) {
    std::string text;
    for (const FormatRow& row : rows) {
        if (value >= row.from && value < row.below) {
            text = graphics::formatUsing(row.format, value / row.divisor * row.multiplier);
        }
    }
    return text;
}

} // namespace

std::string formatResistance(float r) {
    return formatByRows(ResistanceRows, r);
}

std::string formatCapacitance(float c) {
    return formatByRows(CapacitanceRows, c);
}

std::string formatVoltage(float u) {
    return graphics::formatUsing("##.#Vss", u);
}

} // namespace wien
