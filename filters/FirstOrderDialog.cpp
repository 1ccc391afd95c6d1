#include "filters/FirstOrderDialog.h"
#include "circuits/Pi.h"
#include "filters/FormulaSigns.h"
#include "ui/DrawString.h"
#include "ui/TextRows.h"

#include <initializer_list>
#include <string>

#include "filters/Dialogs.h"
#include "graphics/NumberFormat.h"
#include "state/ColourSlots.h"
#include "ui/KeySets.h"

namespace filters {

namespace {

namespace slot = state::slot;

constexpr int ResistanceRow = 13;
constexpr int ReactiveRow = 14;
constexpr int FrequencyRow = 15;
constexpr int MarkerRow = 12;

void writeValueTable(state::Program& p, const FirstOrderDialog& d, bool highPass) {
    p.page.printAt(10, 33, d.titles[highPass ? 1 : 0]);
    constexpr std::array<int, 5> Rows = {11, ResistanceRow, ReactiveRow, FrequencyRow, 17};
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        p.page.printAt(Rows[i], 2, d.table[i]);
    }
}

// Waits for one of the dialog's mode keys and echoes it; every other key is ignored, so no mode
// leaves the values unset. Enter abandons.
const Calculation& chooseCalculation(state::Program& p, const FirstOrderDialog& d) {
    const ui::ShownKeys keys(p, d.dialog == state::Dialog::RC ? ui::KeySet::ModeRc
                                                              : ui::KeySet::ModeRl);
    for (;;) {
        const std::string modeKey = waitKeyBlinking(p, DialogPrompt::ModeRcRl);
        if (modeKey == "\r") {
            throw state::Abandon{};
        }
        for (const Calculation& c : d.calculations) {
            if (modeKey == std::string_view(&c.key, 1)) {
                p.page.printAt(27, 78, modeKey, graphics::LineEnd::No);
                return c;
            }
        }
    }
}

// Ten characters from column 8, ending with "Ω" over the table's "Ω". A value that rounds up
// out of its field (999.6 Ω) takes the next one (1.0 kΩ); beyond the megohm field it is refused.
void showResistanceBySize(state::Program& p, float R) {
    struct BySize {
        float below;
        float divisor;
        std::string_view format;
    };
    constexpr std::array<BySize, 3> Fields = {{{1000.0F, 1.0F, "      ###Ω"},
                                               {1000000.0F, 1000.0F, "   ###.#kΩ"},
                                               {0.0F, 1000000.0F, "   ###.#MΩ"}}};
    bool reached = false;
    for (const BySize& field : Fields) {
        reached = reached || R < field.below || field.below == 0.0F;
        if (reached && graphics::fitsField(field.format, R / field.divisor)) {
            p.page.printAt(ResistanceRow, 8,
                           graphics::formatUsing(field.format, R / field.divisor));
            return;
        }
    }
    refuseTooLarge(p, state::Quantity::R);
}

// The quantities the mode does not compute are typed; the computed one is converted all the
// same, so its exponent text follows its emptied (or, for fg, kept) prefix text.
void takeValues(state::Program& p, state::FilterCase& c, const FirstOrderDialog& d,
                const Calculation& calc) {
    const std::array<std::pair<state::Quantity, TableRow>, 3> rows = {
        {{state::Quantity::R, {ResistanceRow, d.table[1]}},
         {d.reactive, {ReactiveRow, d.table[2]}},
         {state::Quantity::fg, {FrequencyRow, d.table[3]}}}};
    for (const auto& [q, row] : rows) {
        if (q == calc.computed) {
            convertQuantity(c, d.dialog, q);
        } else if (q == state::Quantity::R && d.showsResistanceBySize) {
            enterQuantity(p, c, d.dialog, q, row, Redisplay::None);
            showResistanceBySize(p, c.R);
        } else {
            enterQuantity(p, c, d.dialog, q, row);
        }
    }
}

void drawFormula(state::Program& p, int colour, std::array<int, 3> ys, const FormulaLines& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        p.page.drawText(ys[i], 16, colour, 32, 1, lines[i]);
    }
}

int rowOf(state::Quantity q) {
    return q == state::Quantity::R ? ResistanceRow : ReactiveRow;
}

void calculate(state::Program& p, state::FilterCase& c, const Calculation& calc) {
    drawFormula(p, p.colour(calc.formulaSlot), {338, 348, 358}, calc.lines);
    const std::optional<float> value = calc.solve(circuits::PI, c);
    if (!value) {
        throw state::Abandon{};
    }
    fieldsOf(c, calc.computed).value = *value;
    if (calc.computed == state::Quantity::fg) {
        // The texts of a computed fg keep what was typed last. From 1000 kHz on the field would
        // overflow; the limit refuses such a frequency anyway.
        const float kHz = c.fg / 1000.0F;
        if (graphics::fitsField("###.###kHz", kHz)) {
            p.page.printAt(FrequencyRow, 9, graphics::formatUsing("###.###kHz", kHz));
        }
        checkFrequencyLimit(p, c.fg);
    } else {
        showComputed(p, c, calc.computed, rowOf(calc.computed));
    }
}

void eraseMarkers(state::Program& p, const FirstOrderDialog& d) {
    p.page.printAt(MarkerRow, 2, std::string(static_cast<std::size_t>(d.markerBlanks), ' '));
}

// The root sign over "R² + Xc²" (or XL²): a short stroke down, the long one up, the bar. Its
// DRAW colour is slot 58, the colour of the confirmation question.
void drawOutputFormulas(state::Program& p, const FirstOrderDialog& d, bool highPass) {
    const int colour = p.colour(slot::SecondaryText);
    const std::size_t kind = highPass ? 1 : 0;
    const auto setRootSignColour = [&p] {
        ui::drawString(p, "C=", {static_cast<double>(p.colour(slot::ConfirmQuestion))});
    };
    if (d.rootSignColour == RootSignColour::BeforeU2Formula) {
        setRootSignColour();
    }
    drawFormula(p, colour, {380, 390, 403}, d.u2[kind]);
    if (d.rootSignColour == RootSignColour::AfterU2Formula) {
        setRootSignColour();
    }
    ui::drawString(p, ImpedanceRootSign);
    drawFormula(p, colour, {425, 435, 445}, d.phi[kind]);
}

} // namespace

void runFirstOrderDialog(state::Program& p, state::FilterCase& c, const FirstOrderDialog& d,
                         bool highPass) {
    for (state::Quantity q : {state::Quantity::R, d.reactive}) {
        const QuantityFields f = fieldsOf(c, q);
        f.number.clear();
        f.prefix.clear();
    }

    p.page.setColour(p.colour(slot::Wires));
    writeValueTable(p, d, highPass);
    p.page.box(248, 142, 365, 160, d.frameSlot ? p.colour(*d.frameSlot) : p.page.foreground());
    p.page.line(1, 310, 638, 310, p.colour(slot::MainText));
    if (d.clearsLowerPanel) {
        p.page.filledBox(1, 344, 638, 462, p.colour(slot::Background));
    }

    // Slot 7 from here on: help texts, markers, entries and displayed values.
    p.page.setColour(p.colour(slot::SecondaryText));
    ui::printRows(p, 23, 35,
                  {d.modeHelp[0], d.modeHelp[1], d.modeHelp[2], d.modeHelp[3],
                   "                                 Auswahl   "});
    const Calculation& calc = chooseCalculation(p, d);
    ui::printRows(p, 23, 35,
                  {"         Geben Sie nun Ihre Werte ein!      ",
                   "         - zuerst den Zahlenwert, dann <─┘, ",
                   "         - dann die Dimension,    dann <─┘  ",
                   "                                            ",
                   "                                            "});

    takeValues(p, c, d, calc);
    if (d.markerErase == MarkerErase::AfterEntries) {
        eraseMarkers(p, d);
    }
    const PanelBox& box = d.helpPanelClear;
    p.page.filledBox(box.x1, box.y1, box.x2, box.y2, p.colour(box.slot));
    if (calc.computed != state::Quantity::fg) {
        checkFrequencyLimit(p, c.fg);
    }

    p.page.printAt(21, 2, "Berechnungsablauf:");
    calculate(p, c, calc);
    if (d.markerErase == MarkerErase::AfterCalculation) {
        eraseMarkers(p, d);
    }
    drawOutputFormulas(p, d, highPass);
    enterU1(p, c);
}

} // namespace filters
