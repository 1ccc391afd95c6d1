#include "filters/DampingResistor.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "circuits/Pi.h"
#include "filters/LimitMessage.h"
#include "filters/ValueEntry.h"
#include "graphics/NumberFormat.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "ui/KeySets.h"

namespace filters {

namespace {

namespace slot = state::slot;
using graphics::formatUsing;

constexpr std::string_view MarkerRowBlanks = "                 "; // 17
constexpr std::string_view RvField = " #####.#";                  // a typed Rv at column 8

// Tells a short warning tone from the jingles of the tone table.
constexpr double BeepHz = 800;
constexpr int BeepTicks = 3;

constexpr std::array<std::string_view, 6> Explanation = {
    "Wenn Sie den oben berechneten Idealwert für Rv",
    "übernehmen, so ist fg=fres. Die Durchlasskurve",
    "hat weder einen Höcker, noch ist sie zu flach.",
    "Ist Rv <        so hat die Kurve einen Höcker,",
    "ist Rv >        so wird die Kurve zu flach.   ",
    "Rv von oben übernehmen = <┘ od. Wert eingeben.",
};

void setSlotColour(state::Program& p, int slotNumber) {
    p.page.setColour(p.colour(slotNumber));
}

// The fields of the ideal Rv in ohms, and of the same width in kilohms and megohms for a value
// whose ohms have too many digits.
using IdealFormats = std::array<std::string_view, 3>;
constexpr IdealFormats IdealField = {"#####.#Ω", "###.##kΩ", "###.##MΩ"};
constexpr IdealFormats IdealGap = {"#####Ω", "####kΩ", "####MΩ"}; // in the explanation

std::optional<std::string> idealText(float rvIdeal, const IdealFormats& formats) {
    constexpr std::array<float, 3> Divisors = {1.0F, 1000.0F, 1000000.0F};
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const float shown = rvIdeal / Divisors[i];
        if (graphics::fitsField(formats[i], shown)) {
            return formatUsing(formats[i], shown);
        }
    }
    return std::nullopt;
}

[[noreturn]] void refuseLargeResistor(state::Program& p) {
    abandonWithPanelLimit(p, "Rv zu groß -> Neue Eingabe !", "Programm nur bis 999 MΩ ausgelegt.");
}

// fres beyond the diagram's 100 kHz has no room in its field, an ideal Rv beyond 999 MΩ none in
// its own: the dialog says so and ends, as at the frequency limit of the other dialogs.
void refuseUnshownResonance(state::Program& p, const circuits::Resonance& v) {
    if (!graphics::fitsField("##.##", v.fres / 1000.0F)) {
        abandonWithPanelLimit(p, "fres zu groß -> Neue Eingabe !",
                              "Programm nur bis 100kHz ausgelegt.");
    }
    if (!idealText(v.RvIdeal, IdealField) || !idealText(v.RvIdeal, IdealGap)) {
        refuseLargeResistor(p);
    }
}

void showResonance(state::Program& p, const circuits::Resonance& v) {
    setSlotColour(p, slot::ResonanceMark);
    p.page.printAt(18, 4, formatUsing("fres = ##.##kHz", v.fres / 1000.0F));
    p.page.printAt(13, 51, *idealText(v.RvIdeal, IdealField));
}

// Clears the Rv field and tells what the ideal value does (foreground still slot 24).
void explainIdealValue(state::Program& p, float rvIdeal) {
    p.page.printAt(12, 8, "         ");
    for (std::size_t i = 0; i < Explanation.size(); ++i) {
        p.page.printAt(22 + static_cast<int>(i), 34, Explanation[i]);
    }
    const std::string ideal = *idealText(rvIdeal, IdealGap);
    p.page.printAt(25, 43, ideal);
    p.page.printAt(26, 43, ideal);
}

void clearExplanation(state::Program& p) {
    p.page.filledBox(262, 333, 638, 462, p.colour(slot::Background));
}

// The Rv entry: Enter takes the ideal value. False when the typed value cannot be a damping
// resistor (0 from "0" or "abc", negative, or so small that the current overflows).
bool enterDampingResistor(state::Program& p, state::FilterCase& v, float rvIdeal) {
    state::ValueTexts& t = v.texts;
    setSlotColour(p, slot::Wires);
    p.page.printAt(11, 2, markerText(Marker::NumberLcRv));
    const ui::ShownKeys keys(p, ui::KeySet::Number);
    t.rText = ui::readDecimalLine(p, 12, 10, false);
    if (t.rText.empty()) {
        p.page.printAt(11, 2, MarkerRowBlanks);
        v.R = rvIdeal;
        p.page.printAt(12, 10, *idealText(rvIdeal, IdealField));
        t.rText = graphics::numberText(v.R);
        t.rPrefix.clear();
        return true;
    }
    enterPrefixText(p, v, state::Dialog::LC, state::Quantity::R, {RvRow, RvTableRow});
    convertQuantity(v, state::Dialog::LC, state::Quantity::R);
    p.page.printAt(11, 2, MarkerRowBlanks);
    if (!circuits::dampingResistorUsable({v.R, v.C, v.L}, v.fres, circuits::PI)) {
        return false;
    }
    takeTypedNumber(v, state::Quantity::R);
    // As far as the ideal value may go; a number too wide for the field in its prefix gets the
    // next larger one.
    if (v.R >= 1.0E9F ||
        fitTypedPrefix(v, state::Dialog::LC, state::Quantity::R, RvField) == PrefixFit::Unshown) {
        clearExplanation(p); // the two lines go where it stands
        refuseLargeResistor(p);
    }
    const float rScale = divisorOf(t.rExp);
    p.page.printAt(12, 8, formatUsing(RvField, v.R / rScale));
    p.page.printAt(12, 16, t.rPrefix);
    return true;
}

// A refused Rv: the table row comes back over whatever was typed, and the entry starts again.
void refuseDampingResistor(state::Program& p) {
    setSlotColour(p, slot::Wires);
    p.page.printAt(RvRow, 2, RvTableRow);
    setSlotColour(p, slot::ResonanceMark);
}

// "Rv kleiner wählen ?": true for "j". Leaves the foreground in slot 24.
bool askForSmallerResistor(state::Program& p) {
    p.machine.sound(BeepHz, BeepTicks);
    setSlotColour(p, slot::KeyHints);
    p.page.printAt(21, 24, "═══> Die Dämpfung ist zu groß. Die Kurve wird zu flach !");
    p.page.printAt(22, 24, "═══> Rv kleiner wählen ?  j/n");
    const ui::ShownKeys keys(p, ui::KeySet::YesNo);
    const std::string answer = waitKeyBlinking(p, DialogPrompt::Damping);
    p.page.filledBox(184, 320, 638, 355, p.colour(slot::Background));
    setSlotColour(p, slot::ResonanceMark);
    return answer == "j";
}

// U1 behind the right-arrow glyph; 0 (an empty or non-numeric line too) abandons, and so does a
// value below the normal range, one the result screen could not scale or its field not hold.
void enterLcU1(state::Program& p, state::FilterCase& c) {
    p.page.printAt(19, 9, "      ");
    p.page.printAt(19, 9, "→");
    const ui::ShownKeys keys(p, ui::KeySet::Number);
    c.U1 = ui::readNumber(p, 19, 10, false);
    if (!std::isnormal(c.U1) || !std::isfinite(state::u1Pixels(c)) ||
        !graphics::fitsField("  ###.# ", c.U1)) {
        throw state::Abandon{};
    }
    p.page.printAt(19, 8, formatUsing("  ###.# ", c.U1));
}

} // namespace

circuits::Drive chooseDampingResistor(state::Program& p, state::FilterCase& c) {
    const circuits::Resonance resonance = circuits::resonanceOf(c.C, c.L, circuits::PI);
    c.fres = resonance.fres;
    if (!circuits::resonanceUsable(c.C, c.L, resonance)) {
        throw state::Abandon{};
    }
    refuseUnshownResonance(p, resonance);
    showResonance(p, resonance);
    for (;;) {
        explainIdealValue(p, resonance.RvIdeal);
        if (!enterDampingResistor(p, c, resonance.RvIdeal)) {
            refuseDampingResistor(p);
            continue;
        }
        clearExplanation(p);
        const circuits::LcCircuit circuit{c.R, c.C, c.L};
        const circuits::Drive nominal = circuits::nominalDrive(circuit, c.fres, circuits::PI);
        const circuits::ScanResult found =
            circuits::scanCutoffOf(c.kind, circuit, c.fres, nominal, circuits::PI);
        if (found.found) {
            c.fg = found.fg;
        }
        c.fgPlace = found.place;
        if (!circuits::dampingTooLarge(nominal) || !askForSmallerResistor(p)) {
            break;
        }
    }
    enterLcU1(p, c);
    return circuits::driveOf(c.U1, {c.R, c.C, c.L}, c.fres, circuits::PI);
}

} // namespace filters
