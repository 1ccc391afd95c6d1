/*
 * Blanks and writes the value texts at fixed places on the page. p.wienFieldReach links the two:
 * writing records how far right a text extends, and clearing uses that to remove an overlong text
 * completely, then forgets it. Writing erases nothing, so a field has to be cleared before a new
 * text replaces an old one.
 */
#include "wien/WienValueFields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "circuits/WienModel.h"
#include "graphics/TextAdvance.h"
#include "platform/Page.h"
#include "state/ColourSlots.h"
#include "wien/WienFormats.h"

namespace wien {

using circuits::WienValues;
namespace {

namespace slot = state::slot;

struct FieldPlace {
    // Text positions are y first, as drawText takes them; the rectangle below is x first, as
    // filledBox takes it.
    int textY, textX, font, mode, colourSlot;
    int x1, y1, x2, y2; // the area cleared before the field is rewritten
};

// Indexed by WienField.
constexpr std::array<FieldPlace, 6> Fields = {{
    {223, 518, 32, 1, slot::MainText, 518, 223, 568, 232}, // R1
    {233, 518, 32, 1, slot::MainText, 518, 233, 568, 242}, // C1
    {223, 597, 32, 1, slot::MainText, 597, 223, 638, 232}, // R2
    {233, 597, 32, 1, slot::MainText, 597, 233, 638, 242}, // C2
    {120, 468, 35, 0, slot::Formulas, 468, 120, 505, 132}, // Uges
    {180, 552, 35, 0, slot::Formulas, 547, 180, 597, 192}, // U2 at fo
}};

// The enumerator's number is the index, so the order of WienField and of the table must change
// together.
const FieldPlace& placeOf(WienField field) {
    return Fields[static_cast<std::size_t>(field)];
}

constexpr WienField ClearingOrder[] = {WienField::R1, WienField::R2,   WienField::C1,
                                       WienField::C2, WienField::Uges, WienField::U2AtFo};

int& reachOf(state::Program& p, WienField field) {
    return p.wienFieldReach[static_cast<std::size_t>(field)];
}

} // namespace

void clearWienValueFields(state::Program& p) {
    const int background = p.colour(slot::Background);
    for (const WienField field : ClearingOrder) {
        const FieldPlace& f = placeOf(field);
        // A text wider than its field is taken away whole, up to the page's edge.
        const int right = std::clamp(reachOf(p, field), f.x2, graphics::PageWidth - 1);
        p.page.filledBox(f.x1, f.y1, right, f.y2, background);
        // Without the reset, one long text would keep every later clearing of this field as wide.
        reachOf(p, field) = 0;
    }
}

void writeWienField(state::Program& p, WienField field, std::string_view text) {
    const FieldPlace& f = placeOf(field);
    p.page.drawText(f.textY, f.textX, p.colour(f.colourSlot), f.font, f.mode, text);
    // The last column covered: a text 60 wide at 518 ends at 577, past R1's usual 568. The maximum
    // keeps the tail of a longer text known when a shorter one is written over it.
    reachOf(p, field) =
        std::max(reachOf(p, field), f.textX + graphics::textAdvance(f.font, f.mode, text) - 1);
}

// U2 at fo is left out, being a computed result that the resonance marking writes itself.
void drawWienValueFields(state::Program& p) {
    const WienValues& v = p.wien;
    const std::string r1 = formatResistance(v.R1);
    const std::string r2 = formatResistance(v.R2);
    const std::string c1 = formatCapacitance(v.C1);
    const std::string c2 = formatCapacitance(v.C2);
    writeWienField(p, WienField::R1, r1);
    writeWienField(p, WienField::C1, c1);
    writeWienField(p, WienField::R2, r2);
    writeWienField(p, WienField::C2, c2);
    writeWienField(p, WienField::Uges, formatVoltage(v.Uges));
}

} // namespace wien
