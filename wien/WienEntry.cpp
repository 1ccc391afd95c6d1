/*
 * Asks for the five values in table order and stores each in p.wien as soon as its line is read
 * and accepted. Each step prompts, reads a line, interprets it by the kind of value and writes the
 * resulting text into the schematic; the prompt box is wiped before the next one. The first step
 * that returns false ends the entry, and nothing stored before it is rolled back. The value fields
 * are blanked beforehand, so those not reached stay empty until a later redraw.
 */
#include "wien/WienEntry.h"

#include <optional>
#include <string>
#include <string_view>

#include "circuits/WienModel.h"
#include "platform/Page.h"
#include "state/ColourSlots.h"
#include "ui/KeySets.h"
#include "ui/LineInput.h"
#include "wien/WienFormats.h"
#include "wien/WienTypedValues.h"
#include "wien/WienValueFields.h"

namespace wien {

using circuits::WienValues;
namespace {

namespace slot = state::slot;

enum class Typed { Resistance, Capacitance, Voltage };

struct EntryStep {
    const char* ask;
    const char* example;
    int textX;
    Typed typed;
    // Member pointer, so that one routine serves both resistors and both capacitors.
    float WienValues::*value;
    WienField field;
    int endClearLeft; // the area cleared when the entry ends at this value starts here
};

constexpr EntryStep Steps[] = {
    {"Wählen Sie R1 in kΩ !", "z.B. 5.6 für 5,6kΩ", 475, Typed::Resistance, &WienValues::R1,
     WienField::R1, 467},
    {"Wählen Sie C1 u=uF/n=nF !", "z.B. 1.5u für µF/22n für nF", 455, Typed::Capacitance,
     &WienValues::C1, WienField::C1, 444},
    {"Wählen Sie R2 in kΩ !", "z.B. 68 für 68kΩ", 475, Typed::Resistance, &WienValues::R2,
     WienField::R2, 444},
    {"Wählen Sie C2 u=uF/n=nF !", "z.B. 1.5u für µF/22n für nF", 455, Typed::Capacitance,
     &WienValues::C2, WienField::C2, 444},
    {"Wählen Sie Uges in Vss !", "z.B. 5...30 (auch 8.5) in V", 455, Typed::Voltage,
     &WienValues::Uges, WienField::Uges, 444},
};

// The prompt box stands in the upper right of the Bode diagram; the line is typed on the grid.
constexpr int PromptTop = 306, PromptRight = 591, PromptBottom = 352, PromptLeft = 444;
constexpr int EntryRow = 22, QuestionColumn = 63, EntryColumn = 64;

void clearFrom(state::Program& p, int left) {
    p.page.filledBox(left, PromptTop, PromptRight, PromptBottom, p.colour(slot::Background));
}

// A refused value is told in the prompt box, alone, for a second before the entry ends.
void sayRefused(state::Program& p, std::string_view message) {
    clearFrom(p, PromptLeft);
    p.page.drawText(320, 455, p.colour(slot::SecondaryText), 32, 0, message);
    // The caller wipes the box once the entry ends, so without this wait the message would vanish
    // at once.
    p.machine.delay(1.0);
}

// Asks for one value and stores it. False when the entry ends here.
bool enterValue(state::Program& p, const EntryStep& step) {
    const int colour = p.colour(slot::SecondaryText);
    p.page.drawText(310, step.textX, colour, 32, 0, step.ask);
    p.page.drawText(320, step.textX, colour, 32, 0, step.example);
    p.page.printAt(EntryRow, QuestionColumn, "?", graphics::LineEnd::No);
    const ui::ShownKeys keys(p, ui::KeySet::WienEntry);
    const std::string line = ui::readDecimalLine(p, EntryRow, EntryColumn, false);
    // Refers to the live value: a step made by a key handler during the read is what a kept
    // capacitance shows below.
    float& value = p.wien.*step.value;
    std::string shown;
    switch (step.typed) {
    case Typed::Resistance: {
        const std::optional<float> R = typedResistance(line);
        if (!R) {
            return false;
        }
        value = *R;
        shown = formatResistance(value);
        break;
    }
    case Typed::Capacitance: {
        const TypedCapacitance C = typedCapacitance(line);
        if (C.meaning == TypedCapacitance::Meaning::EndEntry) {
            return false;
        }
        // Keep stores nothing but still goes on to the text, because the field was blanked at the
        // start and would otherwise stay empty.
        if (C.meaning == TypedCapacitance::Meaning::Set) {
            value = C.farad;
        }
        shown = formatCapacitance(value);
        break;
    }
    case Typed::Voltage: {
        const TypedVoltage U = typedVoltage(line);
        value = U.Uges; // stored at once, a 0 too
        if (U.refused) {
            sayRefused(p, "Uges ungültig -> 0 Vss");
        }
        // A refused value arrives here as 0 too and ends the entry after its message; a typed 0
        // ends it without one.
        if (value == 0) {
            return false;
        }
        shown = formatVoltage(value);
        break;
    }
    }
    writeWienField(p, step.field, shown);
    return true;
}

} // namespace

void enterWienValues(state::Program& p) {
    p.page.setColour(p.colour(slot::SecondaryText));
    clearWienValueFields(p);
    clearFrom(p, 467);
    for (const EntryStep& step : Steps) {
        if (!enterValue(p, step)) {
            clearFrom(p, step.endClearLeft);
            return;
        }
        // C1's prompt starts at 455 and R2's at 475, so without this the left end of the old
        // prompt would remain.
        clearFrom(p, PromptLeft);
    }
}

} // namespace wien
