#include "filters/ValueEntry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "filters/Dialogs.h"
#include "filters/LimitMessage.h"
#include "filters/PrefixKeys.h"
#include "filters/PrefixTables.h"
#include "filters/TypedNumber.h"
#include "graphics/Cp437.h"
#include "graphics/NumberFormat.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"

namespace filters {

namespace {

int numberColumn(state::Dialog d) {
    return d == state::Dialog::LC ? 12 : 11;
}

// The RC and RL tables stand on consecutive rows, so their markers all go on row 12, above the
// first of them; the LC table leaves a free row above every entry.
int markerRow(state::Dialog d, int row) {
    return d == state::Dialog::LC ? row - 1 : 12;
}

Marker numberMarker(state::Dialog d, state::Quantity q) {
    if (d != state::Dialog::LC) {
        return Marker::NumberRcRl;
    }
    switch (q) {
    case state::Quantity::C:
        return Marker::NumberLcC;
    case state::Quantity::R:
        return Marker::NumberLcRv;
    case state::Quantity::L:
    case state::Quantity::fg:
        break;
    }
    return Marker::NumberLcLf;
}

void writeMarker(state::Program& p, int row, Marker m) {
    p.page.printAt(row, 2, markerText(m));
}

} // namespace

void refuseTooLarge(state::Program& p, state::Quantity q) {
    const char* name = q == state::Quantity::C ? "C" : q == state::Quantity::L ? "L" : "R";
    const char* largest = q == state::Quantity::C   ? "999 µF"
                          : q == state::Quantity::L ? "999 H"
                                                    : "999 MΩ";
    abandonWithPanelLimit(p, std::string(name) + " zu groß -> Neue Eingabe !",
                          std::string("Programm nur bis ") + largest + " ausgelegt.");
}

namespace {

// A typed value is taken only as a normal positive single: 0 (from "0", "-0", "abc", "nan",
// "0x10"), a value so small that it ends below the normal range or at 0, a negative one and an
// overflow would leave the calculation a flat or empty curve, or nothing to divide by.
bool usableTyped(float value) {
    return std::isnormal(value) && value > 0.0F;
}

// The largest values the diagrams and the result screen are built for, as for a computed value.
bool beyondRange(state::Quantity q, float value) {
    switch (q) {
    case state::Quantity::R:
        return value >= 1.0E9F;
    case state::Quantity::C:
        return value >= 1.0E-3F;
    case state::Quantity::L:
        return value >= 1000.0F;
    case state::Quantity::fg:
        break;
    }
    return false; // the frequency limit has its own message
}

std::string_view redisplayFormat(state::Quantity q) {
    return q == state::Quantity::fg ? " ####.# " : "  ###.# ";
}

constexpr int PrefixColumn = 16;

// The table row's text from the prefix column on, over at least the columns an entry covered, in
// the colour the dialogs write their tables in; the entries' colour stays.
void restoreTableRow(state::Program& p, TableRow row, int echoColumns) {
    std::string codes = graphics::cp437OrThrow(row.text);
    codes.erase(0, std::min<std::size_t>(codes.size(), PrefixColumn - 2));
    if (codes.size() < static_cast<std::size_t>(echoColumns)) {
        codes.resize(static_cast<std::size_t>(echoColumns), ' ');
    }
    const int entryColour = p.page.foreground();
    p.page.setColour(p.colour(state::slot::Wires));
    p.page.printAt(row.row, PrefixColumn, graphics::cp437ToUtf8(codes), graphics::LineEnd::No);
    p.page.setColour(entryColour);
}

} // namespace

float divisorOf(std::string_view exponentText) {
    return graphics::leadingNumber("1" + std::string(exponentText));
}

QuantityFields fieldsOf(state::FilterCase& c, state::Quantity q) {
    state::ValueTexts& t = c.texts;
    switch (q) {
    case state::Quantity::R:
        return {t.rText, t.rPrefix, t.rExp, t.rEntry, c.R};
    case state::Quantity::C:
        return {t.cText, t.cPrefix, t.cExp, t.cEntry, c.C};
    case state::Quantity::L:
        return {t.lText, t.lPrefix, t.lExp, t.lEntry, c.L};
    case state::Quantity::fg:
        break;
    }
    return {t.fText, t.fPrefix, t.fExp, t.fEntry, c.fg};
}

// "\x19" is the down arrow, code 25 of the display code page.
std::string_view markerText(Marker m) {
    switch (m) {
    case Marker::NumberRcRl:
        return "         \x19             ";
    case Marker::Unit:
        return "              \x19    ";
    case Marker::U1:
        return "          \x19             ";
    case Marker::NumberLcC:
        return "          \x19        ";
    case Marker::NumberLcLf:
        return "          \x19             ";
    case Marker::NumberLcRv:
        break;
    }
    return "        \x19";
}

void enterNumberText(state::Program& p, state::FilterCase& c, state::Dialog d, state::Quantity q,
                     int row) {
    writeMarker(p, markerRow(d, row), numberMarker(d, q));
    const ui::ShownKeys keys(p, ui::KeySet::Number);
    std::string text = ui::readDecimalLine(p, row, numberColumn(d) - 2, true);
    if (text.empty()) {
        throw state::Abandon{};
    }
    fieldsOf(c, q).number = std::move(text);
}

void enterPrefixText(state::Program& p, state::FilterCase& c, state::Dialog d, state::Quantity q,
                     TableRow row) {
    for (;;) {
        writeMarker(p, markerRow(d, row.row), Marker::Unit);
        const ui::ShownKeys keys(p, prefixKeys(d, q));
        const ui::LineEntry typed = ui::readLineEntry(p, row.row, PrefixColumn, false);
        // Blanks after the letter are invisible on the screen; they do not make it another one.
        std::string text = typed.text.substr(0, typed.text.find_last_not_of(' ') + 1);
        if (text.empty() && (q == state::Quantity::C || q == state::Quantity::L)) {
            throw state::Abandon{};
        }
        if (prefixRow(d, q, text)) {
            fieldsOf(c, q).prefix = std::move(text);
            return;
        }
        restoreTableRow(p, row, typed.echoColumns);
    }
}

void convertQuantity(state::FilterCase& c, state::Dialog d, state::Quantity q) {
    const QuantityFields f = fieldsOf(c, q);
    if (const auto row = prefixRow(d, q, f.prefix)) {
        f.exponent = row->exponent;
        f.prefix = row->stored;
    }
    f.combined = combinedText(f.number, f.exponent);
    f.value = graphics::leadingNumber(f.combined);
}

void redisplayEntered(state::Program& p, state::FilterCase& c, state::Quantity q, int row) {
    const std::string_view format = q == state::Quantity::fg ? " ####.# " : "  ###.# ";
    p.page.printAt(row, 8,
                   graphics::formatUsing(format, graphics::leadingNumber(fieldsOf(c, q).number)));
}

void takeTypedNumber(state::FilterCase& c, state::Quantity q) {
    const QuantityFields f = fieldsOf(c, q);
    if (!isPlainNumber(f.number)) {
        f.number = graphics::numberText(f.value / divisorOf(f.exponent));
    }
}

PrefixFit fitTypedPrefix(state::FilterCase& c, state::Dialog d, state::Quantity q,
                         std::string_view format) {
    const QuantityFields f = fieldsOf(c, q);
    const float typedDivisor = divisorOf(f.exponent);
    const std::optional<ComputedPrefix> shown = fittingPrefixFrom(q, f.value, typedDivisor, format);
    if (!shown) {
        return PrefixFit::Unshown;
    }
    if (shown->divisor == typedDivisor) {
        return PrefixFit::Kept;
    }
    const std::string stored(shown->prefix);
    f.number = graphics::numberText(f.value / shown->divisor);
    f.prefix = stored;
    // The entry text of the shown prefix ("µ" is typed as "u").
    if (const auto row = prefixRow(d, q, stored == "µ" ? "u" : stored)) {
        f.exponent = row->exponent;
    }
    f.combined = combinedText(f.number, f.exponent);
    return PrefixFit::Changed;
}

void enterQuantity(state::Program& p, state::FilterCase& c, state::Dialog d, state::Quantity q,
                   TableRow row, Redisplay r) {
    enterNumberText(p, c, d, q, row.row);
    enterPrefixText(p, c, d, q, row);
    convertQuantity(c, d, q);
    // Beyond single precision ("2E808", or 38 digits and a "k"), negative or no number at all:
    // the dialog ends as after an empty entry.
    const QuantityFields f = fieldsOf(c, q);
    if (!usableTyped(f.value)) {
        throw state::Abandon{};
    }
    if (beyondRange(q, f.value)) {
        refuseTooLarge(p, q);
    }
    takeTypedNumber(c, q);
    const PrefixFit fit =
        r == Redisplay::None ? PrefixFit::Kept : fitTypedPrefix(c, d, q, redisplayFormat(q));
    if (fit == PrefixFit::Unshown) {
        if (q == state::Quantity::fg) {
            checkFrequencyLimit(p, c.fg); // far above it
            throw state::Abandon{};
        }
        refuseTooLarge(p, q);
    }
    if (fit == PrefixFit::Changed) {
        // Over the typed letter; no prefix leaves the column blank.
        p.page.printAt(row.row, PrefixColumn, f.prefix.empty() ? " " : f.prefix);
    }
    if (r == Redisplay::Standard) {
        redisplayEntered(p, c, q, row.row);
    }
}

void showComputed(state::Program& p, state::FilterCase& c, state::Quantity q, int row) {
    showComputed(p, c, q, row, "###.###", 9);
}

void showComputed(state::Program& p, state::FilterCase& c, state::Quantity q, int row,
                  std::string_view format, int column) {
    const QuantityFields f = fieldsOf(c, q);
    const std::optional<ComputedPrefix> chosen = fittingPrefix(q, f.value, format);
    if (!chosen) {
        refuseTooLarge(p, q);
    }
    const float shown = f.value / chosen->divisor;
    f.number = graphics::numberText(shown);
    f.prefix = chosen->prefix;
    p.page.printAt(row, column, graphics::formatUsing(format, shown));
    p.page.printAt(row, 16, f.prefix);
}

void enterU1(state::Program& p, state::FilterCase& c) {
    writeMarker(p, 16, Marker::U1);
    const ui::ShownKeys keys(p, ui::KeySet::Number);
    const float u1 = ui::readNumber(p, 17, 10, true);
    c.U1 = u1;
    // 0 (from "abc" or "nan" too) or below the normal range draws no curve, an overflowing line
    // ("1E39") leaves the result screen nothing to scale, and from 1000 V on the number spills
    // out of its field over the row.
    if (!std::isnormal(u1) || !std::isfinite(state::u1Pixels(c)) ||
        !graphics::fitsField("  ###.# ", u1)) {
        throw state::Abandon{};
    }
    p.page.printAt(17, 8, graphics::formatUsing("  ###.# ", u1));
    p.page.printAt(16, 2, "                   ");
}

} // namespace filters
