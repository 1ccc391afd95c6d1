#include "wien/WienFormats.h"

#include <cmath>
#include <limits>
#include <span>
#include <string_view>

#include "graphics/NumberFormat.h"

namespace wien {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

// A value is written with `format` as value / divisor * multiplier (r / 1000, c * 1E9: one of
// the two is 1, which changes nothing). The row is chosen by the number its text would show: the
// first row, from the smallest values up, whose shown number lies in [fromShown, belowShown). So
// 9.96 kohm, which "#.#kΩ" would round to "10.0", is left to the next row and shown as "10kΩ",
// while 999 ohm stays "999Ω"; no text needs more digits than its row has.
struct FormatRow {
    float fromShown;
    float belowShown;
    const char* format;
    float divisor;
    float multiplier;
};

// The first two rows are ours: without them a resistance below 100 ohm would show whatever text
// was made last, as a rule the other resistor's. So is the last, from 100 Mohm.
constexpr FormatRow ResistanceRows[] = {
    {-Unbounded, 10, "#.#Ω", 1, 1}, {10, 100, "##Ω", 1, 1},
    {100, 1000, "###Ω", 1, 1},      {1, 10, "#.#kΩ", 1000, 1},
    {10, 100, "##kΩ", 1000, 1},     {100, 1000, "###kΩ", 1000, 1},
    {1, 100, "##.#MΩ", 1000000, 1}, {100, Unbounded, "###MΩ", 1000000, 1},
};

// 99 nF, not 100 nF, is where the third digit gets its place. From 10 µF on the microfarads
// are whole, as the nanofarads are from 10 nF.
constexpr FormatRow CapacitanceRows[] = {
    {-Unbounded, 10, "##.#nF", 1, 1E9F}, {10, 99, "##nF", 1, 1E9F},
    {99, 1000, "###nF", 1, 1E9F},        {1, 10, "#.#µF", 1, 1E6F},
    {10, 100, "##µF", 1, 1E6F},          {100, Unbounded, "###µF", 1, 1E6F},
};

// Below 1 kHz in whole hertz, then kilohertz with two decimals; beyond the axis's 100 kHz the
// text keeps its width in the next larger unit.
constexpr FormatRow FrequencyRows[] = {
    {-Unbounded, 1000, "###Hz", 1, 1},   {1, 100, "##.##kHz", 1000, 1},
    {100, 1000, "###.#kHz", 1000, 1},    {1, 100, "##.##MHz", 1000000, 1},
    {100, 1000, "###.#MHz", 1000000, 1}, {1, Unbounded, "##.##GHz", 1000000000, 1},
};

float scaled(const FormatRow& row, float value) {
    return value / row.divisor * row.multiplier;
}

// The number the row's text shows, read back from the text (an overflowing "%" form included).
float shownNumber(const FormatRow& row, float value) {
    const std::string text = graphics::formatUsing(row.format, scaled(row, value));
    std::string_view digits = text;
    if (digits.starts_with('%')) {
        digits.remove_prefix(1);
    }
    return graphics::leadingNumber(digits);
}

const FormatRow& rowFor(std::span<const FormatRow> rows, float value) {
    for (const FormatRow& row : rows) {
        const float shown = shownNumber(row, value);
        if (shown >= row.fromShown && shown < row.belowShown) {
            return row;
        }
    }
    return rows.back();
}

std::string formatByRows(std::span<const FormatRow> rows, float value) {
    const FormatRow& row = rowFor(rows, value);
    return graphics::formatUsing(row.format, scaled(row, value));
}

// Whether the value's text stands in its row's field and shows more than zero.
bool shownByRows(std::span<const FormatRow> rows, float value) {
    if (!std::isfinite(value) || value <= 0) {
        return false;
    }
    const FormatRow& row = rowFor(rows, value);
    return graphics::fitsField(row.format, scaled(row, value)) && shownNumber(row, value) > 0;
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

std::string formatFrequency(float fo) {
    return formatByRows(FrequencyRows, fo);
}

bool resistanceShown(float r) {
    return shownByRows(ResistanceRows, r);
}

bool capacitanceShown(float c) {
    return shownByRows(CapacitanceRows, c);
}

bool voltageShown(float u) {
    return std::isfinite(u) && u >= 0 && graphics::fitsField("##.#Vss", u);
}

} // namespace wien
