/*
 * Gathers the DRAW strings of the filter root signs, the schematic kinds, the explanation diagrams
 * and the Wien figures into one list and runs them one by one, expecting no error. Each entry
 * carries a readable name beside its text, so a failure says which table the string came from.
 * Strings from figure tables also carry the one value handed to the interpreter with them.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "explain/Screens.h"
#include "filters/FormulaSigns.h"
#include "graphics/DrawMacro.h"
#include "results/SchematicKinds.h"
#include "tests/PurePage.h"
#include "wien/OscillatorFigure.h"
#include "wien/PhasorFigures.h"

namespace {

struct DrawString {
    // The name is owned because it is put together at run time; the text is only a view, so the
    // characters behind it must outlive the list.
    std::string name;
    std::string_view text;
    std::vector<double> refs = {}; // the values of its variable references
};

// The DRAW strings of a figure table, each with the value its "=" takes (a colour of 15 for a
// colour slot).
void addFigure(std::vector<DrawString>& all, const std::string& name,
               std::span<const wien::figure::Step> steps) {
    int n = 0;
    for (const wien::figure::Step& step : steps) {
        if (const auto* m = std::get_if<wien::figure::Macro>(&step)) {
            const double value = m->slot ? 15.0 : static_cast<double>(m->value);
            // The counter moves only on Macro steps, so the number is the place among the macros,
            // not the index in the table: Macro, other step, Macro gives "1" and "2".
            all.push_back({name + " " + std::to_string(++n), m->text, {value}});
        }
    }
}

// Every DRAW string the program runs, each screen's table added here.
std::vector<DrawString> programDrawStrings() {
    std::vector<DrawString> all = {
        {"RC/RL root sign", filters::ImpedanceRootSign},
        {"LC fres root sign", filters::ResonanceRootSign},
        {"LC Z root sign", filters::LcImpedanceRootSign},
    };
    int kind = 1;
    for (const results::schematic::Kind& k : results::schematic::Kinds) {
        const std::string n = "schematic " + std::to_string(kind++);
        all.push_back({n + " upper wire", k.upperWire});
        all.push_back({n + " shunt", k.shunt});
        all.push_back({n + " lower wire", k.lowerWire});
    }
    for (int key = 1; key <= 6; ++key) {
        // The result of filterKindOf is dereferenced unchecked, so the loop must stay within keys
        // that have a filter kind.
        const explain::Diagram& d = explain::explanationScreen(*state::filterKindOf(key)).diagram;
        const std::string n = "explanation F" + std::to_string(key);
        all.push_back({n + " move", d.move});
        all.push_back({n + " arrows", d.arrows});
    }
    addFigure(all, "Wien voltage phasors", wien::phasor::VoltageDiagram);
    addFigure(all, "Wien impedance phasors", wien::phasor::ImpedanceDiagram);
    addFigure(all, "Wien oscillator", wien::oscillator::Schematic);
    return all;
}

TEST(DrawStrings, EveryStringOfTheProgramRunsWithoutError) {
    for (const DrawString& s : programDrawStrings()) {
        // A new page and interpreter for each string, so that nothing one string leaves behind can
        // hide or cause an error in the next.
        tests::PurePage page;
        graphics::DrawMacro draw;
        const auto error = draw.run(page, s.text, s.refs);
        EXPECT_FALSE(error) << s.name << ": \"" << s.text << "\" at " << error->position << ": "
                            << error->message;
    }
}

} // namespace
