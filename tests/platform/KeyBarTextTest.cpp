#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "graphics/Canvas.h"
#include "platform/Machine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/web/KeyBarText.h"

namespace platform {
namespace {

// The page reads the set as JSON: keys as keydown texts, quotes escaped, areas as four numbers,
// and a code no keyboard makes left out rather than sent as a key that presses nothing.
TEST(KeyBarJson, GivesThePageKeydownTextsLabelsAndAreas) {
    const std::array<KeyButton, 4> buttons = {{
        {"F1", std::string_view("\0\x3b", 2), "RC", TapArea{541, 19, 566, 33}},
        {"\"⏎\"", "\r", {}, {}},
        {"none", std::string_view("\0\x01", 2), {}, {}},
        {"µ", "u", "µF", {}},
    }};
    EXPECT_EQ(keyBarJson({"test", buttons}),
              R"({"name":"test","buttons":[)"
              R"({"label":"F1","caption":"RC","key":"F1","area":[541,19,566,33]},)"
              R"({"label":"\"⏎\"","caption":"","key":"Enter","area":null},)"
              R"({"label":"µ","caption":"µF","key":"u","area":null}]})");
}

// A screen names its set at every wait, a blinking prompt at every cycle: the backend (a page
// that rebuilds its buttons) hears a set only when another one comes.
TEST(MachineKeyBar, PassesASetOnlyWhenAnotherComes) {
    HeadlessBackend backend;
    graphics::Canvas page;
    Machine machine(backend, page);
    const std::array<KeyButton, 1> keys = {{{"j", "j", {}, {}}}};
    EXPECT_EQ(machine.keyBar().name, "");
    for (const std::string_view name : {"exit", "exit", "menu", "menu", "exit", ""}) {
        machine.showKeyBar({name, keys});
    }
    EXPECT_EQ(backend.keyBars(), (std::vector<std::string>{"exit", "menu", "exit", ""}));
    EXPECT_EQ(machine.keyBar().name, "");
}

} // namespace
} // namespace platform
