/*
 * Runs the dialog for an LC low-pass or high-pass. The user types two of C, L and fg; in the modes
 * "l" and "c" computeStageOne derives the missing part, while in mode "f" the frequency follows
 * from C and L in chooseDampingResistor. That call also settles Rv and U1 and returns the voltages
 * for showResults. The steps share the FilterCase and the page's foreground colour, so each relies
 * on what the earlier ones left. Values that cannot be used end the dialog by throwing Abandon.
 */
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "circuits/CutoffScan.h"
#include "circuits/Pi.h"
#include "circuits/Solvers.h"
#include "filters/DampingResistor.h"
#include "filters/Dialogs.h"
#include "filters/FormulaSigns.h"
#include "filters/ValueEntry.h"
#include "graphics/NumberFormat.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"
#include "ui/DrawString.h"
#include "ui/KeySets.h"
#include "ui/TextRows.h"

namespace filters {

namespace {

namespace slot = state::slot;
using graphics::formatUsing;

bool positiveFinite(float x) {
    // The comparison alone would let infinity through; NaN, zero and negative values fail as well.
    return std::isfinite(x) && x > 0.0F;
}

// A typed or computed C, L or fg of 0 ("0", "abc"), a negative one or an overflow would only
// make the resonance divide by zero: the dialog ends as after an empty entry.
float usableOrAbandon(float value) {
    if (!positiveFinite(value)) {
        throw state::Abandon{};
    }
    return value;
}

// The foreground stays set for later printAt calls, also those in other functions, until it is
// changed again.
void setSlotColour(state::Program& p, int slotNumber) {
    p.page.setColour(p.colour(slotNumber));
}

// Rows 12 to 19.
constexpr std::array<std::string_view, 8> ValueTable = {
    RvTableRow,
    "                   ───>ideal: Rv = √2 * XL(Xc) =",
    "  C  =         F   u = µF   n = nF   ",
    "                   (ca. 1nF - 1µF)   ",
    "  L  =         H   m = mH   u = µH   ",
    "                   (ca. 1mH - 1H)    ",
    "  fg =         Hz  (ca. 100Hz - 80kHz)",
    "  U1 =         V   ca. 5...15 Vss     ",
};

constexpr std::array<std::string_view, 5> ModeHelp = {
    "Sie können bei der Eingabe wählen zwischen:   ",
    "- C und L vorgeben, daraus fg berechnen  = f  ",
    "- C und fg vorgeben, daraus L berechnen  = l  ",
    "- L und fg vorgeben, daraus C berechnen  = c  ",
    "                                 Auswahl   ",
};

constexpr std::string_view HelpBlanks = "                                              "; // 46
// Covers the same rows 23 to 27 as ModeHelp. At 46 characters from column 34 the last line reaches
// column 79 and so wipes the mode key echoed at column 77.
constexpr std::array<std::string_view, 5> EntryHelp = {
    "         Geben Sie nun Ihre Werte ein!        ",
    "         - zuerst den Zahlenwert, dann <─┘,   ",
    "         - dann die Dimension,    dann <─┘    ",
    HelpBlanks,
    HelpBlanks,
};

void drawValueTable(state::Program& p, state::FilterKind kind) {
    setSlotColour(p, slot::Wires);
    p.page.printAt(10, 33,
                   kind == state::FilterKind::LcHighPass ? "LC - Hochpass" : "LC - Tiefpass");
    p.page.box(248, 142, 365, 160, p.colour(slot::MainText));
    p.page.printAt(10, 2, "        Wert  Dimension");
    // The eight entries land on rows 12 to 19; settleQuantity finds a row's text again as row -
    // 12.
    ui::printRows(p, 12, 2, ValueTable);
    p.page.line(1, 310, 638, 310, p.colour(slot::MainText));
}

// "f", "l" or "c"; Enter abandons, every other key is ignored.
std::string chooseMode(state::Program& p) {
    const ui::ShownKeys keys(p, ui::KeySet::ModeLc);
    // After the Enter check only "f", "l" or "c" can remain, which is why later code may treat
    // "neither f nor l" as "c".
    std::string modeKey = waitModeKey(p, DialogPrompt::ModeLc, "flc");
    if (modeKey == "\r") {
        throw state::Abandon{};
    }
    p.page.printAt(27, 77, modeKey, graphics::LineEnd::No);
    return modeKey;
}

// One of C, L and fg: asked in its two modes, otherwise only converted.
void settleQuantity(state::Program& p, state::FilterCase& c, state::Quantity q, int row,
                    bool asked) {
    if (asked) {
        // Row 18, for example, gives index 6, the fg line. Moving a row means changing ValueTable
        // and the row numbers in enterValues together.
        const TableRow tableRow{row, ValueTable[static_cast<std::size_t>(row - 12)]};
        enterQuantity(p, c, state::Dialog::LC, q, tableRow,
                      q == state::Quantity::fg ? Redisplay::None : Redisplay::Later);
        // Only typed values are checked here. A computed C or L is checked in computeStageOne, and
        // the resonance of mode "f" in chooseDampingResistor.
        usableOrAbandon(fieldsOf(c, q).value);
    } else {
        convertQuantity(c, state::Dialog::LC, q);
    }
}

// Prints the number as typed, not the value in base units: 4.7 with prefix n shows 4.7 instead of
// a tiny number of farads. The eight characters end at column 15.
void redisplayTyped(state::Program& p, const std::string& numberText, int row) {
    p.page.printAt(row, 8, formatUsing("  ###.# ", graphics::leadingNumber(numberText)));
}

void enterValues(state::Program& p, state::FilterCase& c, const std::string& mode) {
    settleQuantity(p, c, state::Quantity::C, 14, mode != "c");
    // Blanks the start of the row above the entry. 17 characters from column 2 end at column 18,
    // short of the table's hint text, which starts at column 21.
    p.page.printAt(13, 2, "                 "); // 17
    if (mode != "c") {
        redisplayTyped(p, c.texts.cText, 14);
    }
    settleQuantity(p, c, state::Quantity::L, 16, mode != "l");
    p.page.printAt(15, 2, "                "); // 16
    if (mode != "l") {
        redisplayTyped(p, c.texts.lText, 16);
    }
    settleQuantity(p, c, state::Quantity::fg, 18, mode != "f");
    p.page.printAt(17, 2, "                 "); // 17
}

void computeStageOne(state::Program& p, state::FilterCase& c, const std::string& mode) {
    if (mode == "l") {
        // The typed fg serves as the resonance frequency: L = 1 / ((2π * fg)² * C), so 1000 Hz and
        // 1 µF give about 0.0253 H. Later c.fg is replaced by the -3 dB frequency if the scan
        // finds one.
        c.L = usableOrAbandon(circuits::lcFromResonance(circuits::PI, c.fg, c.C));
        showComputed(p, c, state::Quantity::L, 16, "###.##", 10);
    } else if (mode == "c") {
        // The same solver serves both modes, because L and C are interchangeable in the resonance
        // formula.
        c.C = usableOrAbandon(circuits::lcFromResonance(circuits::PI, c.fg, c.L));
        showComputed(p, c, state::Quantity::C, 14);
    }
}

// The coordinates come as y, then x, the reverse of box and line. The colour is passed along, so
// the page's foreground does not matter here.
void drawFont32(state::Program& p, double y, double x, std::string_view text) {
    p.page.drawText(y, x, p.colour(slot::MainText), 32, 1, text);
}

// The root signs are drawn in the DRAW colour the schematic left (slot 25).
void drawFormulas(state::Program& p, const std::string& mode, state::FilterKind kind) {
    p.page.printAt(21, 2, "Berechnungsablauf:");
    if (mode == "f") {
        drawFont32(p, 336, 8, "            1        ");
        drawFont32(p, 346, 8, "fres = ──────── =  ");
        drawFont32(p, 358, 8, "        2∙π∙  L∙C    ");
        // The sign is drawn at fixed coordinates over the gap in the text. If the formula moves,
        // the start point in the DRAW string has to move with it.
        ui::drawString(p, ResonanceRootSign);
    } else {
        drawFont32(p, 336, 8, "                1       ");
        drawFont32(p, 346, 8, mode == "l" ? "   L = ───────────── = " : "   C = ───────────── = ");
        drawFont32(p, 356, 8,
                   mode == "l" ? "         (2∙π∙fres)²∙C  " : "         (2∙π∙fres)²∙L  ");
    }
    drawFont32(p, 378, 24, "Rv = √2∙XL = √2∙XC =");
    drawFont32(p, 403, 24, " Z =  Rv²+(XL-Xc)² =");
    ui::drawString(p, LcImpedanceRootSign);
    drawFont32(p, 425, 24, " I = U1/Z =   ");
    drawFont32(p, 446, 24,
               kind == state::FilterKind::LcHighPass ? "U2 = UL = I∙XL =" : "U2 = Uc = I∙Xc =");
}

// "fg = ##.##kHz", or where the scan found no -3 dB frequency inside the diagram, on which side.
std::string cutoffText(const state::FilterCase& v) {
    // The place has to be tested before the number: when the scan finds nothing, c.fg still holds
    // its earlier value.
    switch (v.fgPlace) {
    case state::CutoffPlace::BelowDiagram:
        return "fg < 10 Hz   ";
    case state::CutoffPlace::AboveDiagram:
        return "fg > 100 kHz ";
    case state::CutoffPlace::InDiagram:
        break;
    }
    // 99.995 kHz and more round to 100.00, one digit wider than the field.
    const float kHz = v.fg / 1000.0F;
    // The wider field gives up the blank after "=", so all four texts are 13 characters long and
    // overwrite one another completely.
    return formatUsing(graphics::fitsField("##.##", kHz) ? "fg = ##.##kHz" : "fg =###.##kHz", kHz);
}

void showResults(state::Program& p, const state::FilterCase& c, const circuits::Drive& drive) {
    p.page.printAt(18, 45, cutoffText(c));
    p.page.printAt(18, 62, "Ug =    ");
    // The value starts inside the label's trailing blanks and is printed over them.
    p.page.printAt(18, 67, formatUsing("##.##V", drive.Ug));
    p.page.printAt(19, 60, "Ures =  ");
    p.page.printAt(19, 67, formatUsing("##.##V", drive.Ures));
}

void drawPhaseFormula(state::Program& p, state::FilterKind kind) {
    drawFont32(p, 415, 316, "                          XL-Xc");
    // The two signs are the phase at resonance: there XL = Xc, the arctangent is 0 and phi is +90°
    // or -90°.
    drawFont32(p, 425, 316,
               kind == state::FilterKind::LcHighPass ? "phi = +90° - arctan(───────) ="
                                                     : "phi = -90° - arctan(───────) =");
    drawFont32(p, 435, 316, "                            Rv ");
}

} // namespace

void runLcDialog(state::Program& p, state::FilterCase& c) {
    const state::FilterKind kind = c.kind;
    state::ValueTexts& t = c.texts;
    // The fg texts are not cleared, so in mode "f" convertQuantity still meets the ones from
    // before.
    for (std::string* text : {&t.rText, &t.rPrefix, &t.cText, &t.cPrefix, &t.lText, &t.lPrefix}) {
        text->clear();
    }
    drawValueTable(p, kind);
    setSlotColour(p, slot::SecondaryText);
    ui::printRows(p, 23, 34, ModeHelp);
    const std::string mode = chooseMode(p);
    ui::printRows(p, 23, 34, EntryHelp);
    enterValues(p, c, mode);
    computeStageOne(p, c, mode);
    drawFormulas(p, mode, kind);
    const circuits::Drive drive = chooseDampingResistor(p, c);
    showResults(p, c, drive);
    // Has to follow chooseDampingResistor, whose clearExplanation fills x 262 to 638 and y 333 to
    // 462. The formula at x = 316, y = 415 to 435 would be wiped with it.
    drawPhaseFormula(p, kind);
}

} // namespace filters
