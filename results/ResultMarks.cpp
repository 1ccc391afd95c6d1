#include "results/ResultMarks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "graphics/Cp437.h"
#include "graphics/NumberFormat.h"
#include "graphics/SafeRound.h"
#include "results/BodeFrame.h"
#include "results/Schematic.h"

namespace results {
namespace {

using state::ValueTexts;
namespace slot = state::slot;

// The menu's numbered boxes lend their slot to the Ug line and label.
constexpr int UgMark = 8;

constexpr std::uint16_t Dotted = 0xAAAA;
constexpr std::uint16_t Dashed = 0xCCCC;

// A text running past column 80 would wrap into the next row: onto the axis caption below the
// summary (an LC line with computed values easily passes 77 characters) or, for the fg label,
// back onto column 1 of row 30. It starts further left instead, and past 80 characters the row
// ends.
struct FittedLine {
    int column;
    std::string text;
};

FittedLine fitIntoRow(int column, const std::string& utf8) {
    std::string codes = graphics::cp437OrThrow(utf8);
    if (codes.size() > static_cast<std::size_t>(graphics::GridColumns)) {
        codes.resize(static_cast<std::size_t>(graphics::GridColumns));
    }
    const int length = static_cast<int>(codes.size());
    const int start = std::max(1, std::min(column, graphics::GridColumns + 1 - length));
    return {start, graphics::cp437ToUtf8(codes)};
}

// One quantity of the summary: its digits, what stands between them and the prefix, and the
// unit with whatever leads on to the next quantity.
struct QuantityPiece {
    std::string ValueTexts::*digits;
    const char* between;
    std::string ValueTexts::*prefix;
    const char* after;
};

struct SummaryRow {
    int column;
    const char* head;
    int quantityCount;
    QuantityPiece quantities[3];
};

// The RL inductance alone has its prefix right behind the digits.
constexpr QuantityPiece RcPieces[] = {
    {&ValueTexts::rText, " ", &ValueTexts::rPrefix, "Ω   ,  C = "},
    {&ValueTexts::cText, " ", &ValueTexts::cPrefix, "F ,  U1 = "},
};
constexpr QuantityPiece RlPieces[] = {
    {&ValueTexts::rText, " ", &ValueTexts::rPrefix, "Ω   ,  L = "},
    {&ValueTexts::lText, "", &ValueTexts::lPrefix, "H ,  U1 = "},
};
constexpr QuantityPiece LcPieces[] = {
    {&ValueTexts::rText, " ", &ValueTexts::rPrefix, "Ω ,  L = "},
    {&ValueTexts::lText, " ", &ValueTexts::lPrefix, "H ,  C = "},
    {&ValueTexts::cText, " ", &ValueTexts::cPrefix, "F ,  U1 = "},
};

// Kinds 1 to 6; every line ends in U1 as a printed number and "V".
constexpr SummaryRow SummaryRows[] = {
    {7, " RC-Tiefpass : R = ", 2, {RcPieces[0], RcPieces[1]}},
    {7, " RC-Hochpass : R = ", 2, {RcPieces[0], RcPieces[1]}},
    {7, " RL-Tiefpass : R = ", 2, {RlPieces[0], RlPieces[1]}},
    {7, " RL-Hochpass : R = ", 2, {RlPieces[0], RlPieces[1]}},
    {4, " LC-Tiefpass: Rv = ", 3, {LcPieces[0], LcPieces[1], LcPieces[2]}},
    {4, " LC-Hochpass: Rv = ", 3, {LcPieces[0], LcPieces[1], LcPieces[2]}},
};

const SummaryRow& summaryRow(state::FilterKind kind) {
    return SummaryRows[static_cast<std::size_t>(state::menuNumber(kind) - 1)];
}

// "fg = 1591 Hz": the value rounded down, printed as a number between single blanks.
std::string markLabel(const char* name, float hertz) {
    return std::string(name) + graphics::numericPrintText(std::floor(hertz)) + "Hz";
}

} // namespace

ResultPlacement resultPlacement(state::FilterKind kind, float fg) {
    const bool right = cutoffInLeftHalf(fg);
    ResultPlacement r;
    r.placement.originY = 178;
    r.placement.labelRow = 15;
    if (state::isLcKind(kind)) {
        r.placement.originX = right ? 408 : -11;
        r.placement.labelColumn = right ? 56 : 4;
        r.panelLeft = right ? 437 : 21;
    } else {
        r.placement.originX = right ? 429 : -3;
        r.placement.labelColumn = right ? 59 : 5;
        r.panelLeft = right ? 447 : 22;
    }
    r.panelRight = right ? 638 : 214;
    return r;
}

int summaryColumn(state::FilterKind kind) {
    return summaryRow(kind).column;
}

namespace {

std::size_t cellsOf(const std::string& utf8) {
    return graphics::cp437OrThrow(utf8).size();
}

// A number of the line written with at most `digits` significant digits, where that is shorter.
std::string shortened(const std::string& number, int digits) {
    std::string fewer = graphics::numberText(graphics::leadingNumber(number), digits);
    return cellsOf(fewer) < cellsOf(number) ? fewer : number;
}

// The line with every number at most `digits` significant digits long; all as they are with
// none.
std::string assembledLine(const SummaryRow& row, const ValueTexts& texts, float U1,
                          std::optional<int> digits) {
    const auto number = [&](const std::string& text) {
        return digits ? shortened(text, *digits) : text;
    };
    std::string line = row.head;
    for (int i = 0; i < row.quantityCount; ++i) {
        const QuantityPiece& q = row.quantities[i];
        line += number(texts.*q.digits);
        line += q.between;
        line += texts.*q.prefix;
        line += q.after;
    }
    return line + number(graphics::numberText(U1)) + " V";
}

} // namespace

std::string summaryLine(state::FilterKind kind, const ValueTexts& texts, float U1) {
    // Long typed numbers and three computed ones with seven digits can make a line longer than
    // its row: then the numbers lose digits until it fits, so U1 at its end is never cut off.
    const SummaryRow& row = summaryRow(kind);
    std::string line = assembledLine(row, texts, U1, std::nullopt);
    for (int digits = 7;
         digits >= 1 && cellsOf(line) > static_cast<std::size_t>(graphics::GridColumns); --digits) {
        line = assembledLine(row, texts, U1, digits);
    }
    return line;
}

std::optional<OutsideText> cutoffOutsideText(state::FilterKind kind, state::CutoffPlace place) {
    if (!state::isLcKind(kind)) {
        return std::nullopt;
    }
    switch (place) {
    case state::CutoffPlace::BelowDiagram:
        return OutsideText{14, "fg < 10 Hz"};
    case state::CutoffPlace::AboveDiagram:
        return OutsideText{67, "fg > 100 kHz"};
    case state::CutoffPlace::InDiagram:
        break;
    }
    return std::nullopt;
}

int markLabelColumn(float markX) {
    // Three columns left of the one holding the mark, so the "=" stands over the mark.
    const float cell = markX / 640.0F * 80.0F;
    return graphics::truncClamped(cell, 3, 69) - 2;
}

int ugLabelRow(float ugPx) {
    const float rowsAbove = ugPx / 350.0F * 30.0F;
    return 20 - graphics::floorClamped(rowsAbove, -9, 19);
}

void drawResultSummary(state::Program& p, const state::FilterCase& c) {
    platform::Page& page = p.page;
    page.setColour(p.colour(slot::Wires));
    const ResultPlacement r = resultPlacement(c.kind, c.fg);
    // The diagram background behind the schematic hides the grid there.
    page.filledBox(r.panelLeft, 176, r.panelRight, 278, p.colour(slot::ResultBackground));
    drawSchematic(p, c.kind, r.placement);
    const FittedLine line = fitIntoRow(summaryColumn(c.kind), summaryLine(c.kind, c.texts, c.U1));
    page.printAt(1, line.column, line.text);
}

void drawResultMarks(state::Program& p, const state::FilterCase& v) {
    platform::Page& page = p.page;
    const state::FilterKind kind = v.kind;

    page.setColour(p.colour(slot::CutoffMark));
    if (const auto outside = cutoffOutsideText(kind, v.fgPlace)) {
        page.printAt(30, outside->column, outside->text, graphics::LineEnd::No);
    } else {
        const float fgX = frequencyToX(v.fg);
        page.line(fgX, 17, fgX, 463, p.colour(slot::CutoffMark), Dashed);
        const FittedLine fgLabel = fitIntoRow(markLabelColumn(fgX), markLabel("fg =", v.fg));
        page.printAt(30, fgLabel.column, fgLabel.text, graphics::LineEnd::No);
    }

    const float sqrt2 = std::sqrt(2.0F);
    const float ugPx = state::u1Pixels(v) / sqrt2;
    const float Ug = v.U1 / sqrt2;
    const float ugY = amplitudeToY(ugPx);
    page.line(20, ugY, 639, ugY, p.colour(UgMark), Dotted);
    const int row = ugLabelRow(ugPx);
    page.setColour(p.colour(UgMark));
    page.printAt(row, 68, "Ug =       V");
    // From 1000 V on the overflow form is wider than the five columns.
    const FittedLine ugValue = fitIntoRow(74, graphics::formatUsing("##.##", Ug));
    page.printAt(row, ugValue.column, ugValue.text);

    if (state::isLcKind(kind)) {
        const float frX = frequencyToX(v.fres);
        page.line(frX, 18, frX, 462, p.colour(slot::ResonanceMark), Dotted);
        page.setColour(p.colour(slot::ResonanceMark));
        const FittedLine frLabel = fitIntoRow(markLabelColumn(frX), markLabel("fr =", v.fres));
        page.printAt(2, frLabel.column, frLabel.text);
        page.drawText(467, 20, p.colour(slot::PhaseScaleText), 31, 1, p.versionText);
    }
}

} // namespace results
