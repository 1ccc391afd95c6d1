#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "filters/FormulaSigns.h"
#include "graphics/DrawMacro.h"
#include "graphics/Page.h"
#include "results/SchematicKinds.h"

namespace {

struct DrawString {
    std::string name;
    std::string_view text;
};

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
    return all;
}

TEST(DrawStrings, EveryStringOfTheProgramRunsWithoutError) {
    for (const DrawString& s : programDrawStrings()) {
        graphics::Page page;
        graphics::DrawMacro draw;
        const auto error = draw.run(page, s.text);
        EXPECT_FALSE(error) << s.name << ": \"" << s.text << "\" at " << error->position << ": "
                            << error->message;
    }
}

} // namespace
