/*
 * Checks how a browser's keydown event becomes the program's key code, and which event switches
 * full screen. A table feeds keyOfDomEvent one event at a time and compares the optional result,
 * where an empty one means the key is not for the program. The full-screen combination is asked
 * for through a separate function.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/web/DomKeyMap.h"

namespace platform {
namespace {

struct DomKeyCase {
    std::string name;
    // Braces fill the key text first, then the Ctrl, Alt and Meta flags; flags left out are false.
    DomKey event;
    std::optional<KeyCode> expected;
};

class DomKeyMap : public testing::TestWithParam<DomKeyCase> {};

TEST_P(DomKeyMap, GivesTheWindowsKeyCode) {
    EXPECT_EQ(keyOfDomEvent(GetParam().event), GetParam().expected);
}

// Characters arrive as code page 437 bytes, so ä is 0x84. F1 to F10 run from scan code 59 to 68,
// but F11 jumps to 133. Ctrl alone gives a letter to the browser, while Ctrl with Alt is AltGr and
// types its character.
INSTANTIATE_TEST_SUITE_P(
    Keys, DomKeyMap,
    testing::Values(
        DomKeyCase{"Digit", {"7"}, "7"}, DomKeyCase{"Letter", {"j"}, "j"},
        DomKeyCase{"ShiftedLetter", {"J"}, "J"}, DomKeyCase{"Space", {" "}, " "},
        DomKeyCase{"Umlaut", {"ä"}, "\x84"}, DomKeyCase{"CapitalUmlaut", {"Ü"}, "\x9a"},
        DomKeyCase{"SharpS", {"ß"}, "\xe1"}, DomKeyCase{"Micro", {"µ"}, "\xe6"},
        DomKeyCase{"OutsideTheCodePage", {"€"}, std::nullopt}, DomKeyCase{"Enter", {"Enter"}, "\r"},
        DomKeyCase{"Backspace", {"Backspace"}, "\b"}, DomKeyCase{"Escape", {"Escape"}, "\x1b"},
        DomKeyCase{"Tab", {"Tab"}, "\t"}, DomKeyCase{"F1", {"F1"}, scanKey(59)},
        DomKeyCase{"F10", {"F10"}, scanKey(68)}, DomKeyCase{"F11", {"F11"}, scanKey(133)},
        DomKeyCase{"F12", {"F12"}, scanKey(134)}, DomKeyCase{"NoF13", {"F13"}, std::nullopt},
        DomKeyCase{"NoF0", {"F0"}, std::nullopt}, DomKeyCase{"CursorUp", {"ArrowUp"}, key::Up},
        DomKeyCase{"CursorLeft", {"ArrowLeft"}, key::Left},
        DomKeyCase{"Home", {"Home"}, scanKey(71)}, DomKeyCase{"Delete", {"Delete"}, scanKey(83)},
        DomKeyCase{"ModifierAlone", {"Shift"}, std::nullopt},
        DomKeyCase{"DeadKey", {"Dead"}, std::nullopt},
        DomKeyCase{"CtrlLetterIsTheBrowsers", {"r", true}, std::nullopt},
        DomKeyCase{"MetaLetterIsTheBrowsers", {"c", false, false, true}, std::nullopt},
        DomKeyCase{"AltGrTypesItsCharacter", {"\\", true, true}, "\\"},
        DomKeyCase{"FunctionKeyWithCtrl", {"F5", true}, scanKey(63)}),
    [](const testing::TestParamInfo<DomKeyCase>& row) { return row.param.name; });

TEST(DomKeyMap, AltEnterTogglesFullScreenOnly) {
    // Alt has to be held and the key has to be Enter; either one alone is not enough.
    EXPECT_TRUE(isFullScreenToggle({"Enter", false, true}));
    EXPECT_FALSE(isFullScreenToggle({"Enter"}));
    EXPECT_FALSE(isFullScreenToggle({"a", false, true}));
}

} // namespace
} // namespace platform
