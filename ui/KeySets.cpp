/*
 * Holds the button tables of the waiting screens and maps each key set to a named key bar. A table
 * row gives the button's text, the key code it sends, an optional label and an optional tap area
 * on the page. Only the menu, the colour menu and the exit question give areas; the other tables
 * leave them empty. ShownKeys calls keyBarOf to put a bar up, so a new set needs an enumerator, a
 * table and a case there.
 */
#include "ui/KeySets.h"

#include <array>
#include <string_view>

namespace ui {
namespace {

using platform::KeyButton;
using platform::TapArea;

// Key codes as Keys.h makes them: a character, or a zero and the scan code.
constexpr std::string_view Enter = "\r";
constexpr std::string_view Backspace = "\b";
constexpr std::string_view Space = " ";
// The length 2 is given explicitly because the first byte is zero: built from the pointer alone,
// the view would end there and be empty, and these keys could not be told apart.
constexpr std::string_view Up{"\0\x48", 2};
constexpr std::string_view Down{"\0\x50", 2};
constexpr std::string_view Left{"\0\x4b", 2};
constexpr std::string_view Right{"\0\x4d", 2};
constexpr std::string_view Home{"\0\x47", 2};
constexpr std::string_view PageUp{"\0\x49", 2};
constexpr std::string_view End{"\0\x4f", 2};
constexpr std::string_view PageDown{"\0\x51", 2};
constexpr std::string_view Tab = "\t";
constexpr std::string_view F1{"\0\x3b", 2};
constexpr std::string_view F2{"\0\x3c", 2};
constexpr std::string_view F3{"\0\x3d", 2};
constexpr std::string_view F4{"\0\x3e", 2};
constexpr std::string_view F5{"\0\x3f", 2};
constexpr std::string_view F6{"\0\x40", 2};
constexpr std::string_view F10{"\0\x44", 2};
// The second bytes of F11 and F12 do not follow on from F10 (0x44, then 0x85), so they cannot be
// worked out by counting up from F1.
constexpr std::string_view F11{"\0\x85", 2};
constexpr std::string_view F12{"\0\x86", 2};

// The menu's lines are drawn every 15 pixels from y 20, 12 high: a line's area reaches to the
// next one.
constexpr TapArea menuLine(int line, int left, int right) {
    return {left, 20 + 15 * line - 1, right, 20 + 15 * line + 13};
}

// Names at x 60 and "=  n" at x 160; the key hints at x 340 with their keys from x 545.
constexpr auto MenuKeys = std::to_array<KeyButton>({
    {"1", "1", "RC-TP", menuLine(0, 56, 190)},
    {"2", "2", "RC-HP", menuLine(1, 56, 190)},
    {"3", "3", "RL-TP", menuLine(2, 56, 190)},
    {"4", "4", "RL-HP", menuLine(3, 56, 190)},
    {"5", "5", "LC-TP", menuLine(4, 56, 190)},
    {"6", "6", "LC-HP", menuLine(5, 56, 190)},
    {"7", "7", "Wien", menuLine(6, 56, 190)},
    {"F1", F1, "RC", menuLine(0, 541, 566)},
    {"F2", F2, "RC", menuLine(0, 567, 594)},
    {"F3", F3, "RL", menuLine(1, 541, 566)},
    {"F4", F4, "RL", menuLine(1, 567, 594)},
    {"F5", F5, "LC", menuLine(2, 541, 566)},
    {"F6", F6, "LC", menuLine(2, 567, 594)},
    {"F11", F11, "Info", menuLine(4, 551, 577)},
    {"F12", F12, "Drucken", menuLine(4, 578, 606)},
    {"f", "f", "Farben", menuLine(5, 505, 540)},
    {"0/⏎", "0", "Ende", menuLine(6, 512, 604)},
});

// One choice a line, every 15 pixels from y 360, from the description at x 30 to the key.
constexpr TapArea colourLine(int line) {
    return {26, 360 + 15 * line - 1, 600, 360 + 15 * line + 13};
}

// The row order is the order of the lines on the page: moving a row means changing its colourLine
// number as well.
constexpr auto ColourMenuKeys = std::to_array<KeyButton>({
    {"RETURN", Enter, "farbig", colourLine(0)},
    {"c", "c", "weiß", colourLine(1)},
    {"f", "f", "schwarz", colourLine(2)},
    {"s", "s", "s/w", colourLine(3)},
    {"w", "w", "w/s", colourLine(4)},
});

// "... verlassen  j oder <┘ / n  ? " at y 440: "j oder" and the arrow from x 384, "/ n" from
// x 453.
constexpr auto ExitKeys = std::to_array<KeyButton>({
    {"j", "j", {}, TapArea{378, 436, 446, 455}},
    {"n", "n", {}, TapArea{448, 436, 474, 455}},
});

// This button and the one in ResultKeys send a space, while the one in BackKeys sends Enter, so a
// screen that waits for one particular key has to name the matching set.
constexpr auto AnyKeys = std::to_array<KeyButton>({{"weiter", Space, {}, {}}});
constexpr auto BackKeys = std::to_array<KeyButton>({{"zurück", Enter, {}, {}}});
// Has the same content as AnyKeys but its own table, so the two sets can change separately;
// keyBarOf also gives them different bar names.
constexpr auto ResultKeys = std::to_array<KeyButton>({{"weiter", Space, {}, {}}});

// Cursor by column, by a tenth of a decade and to the ends; the value Tab chose one step down or
// up; the dialog's values again; the curves as a file; back to the menu.
constexpr auto MeasuringKeys = std::to_array<KeyButton>({
    {"←", Left, "Cursor", {}},
    {"→", Right, "Cursor", {}},
    {"Bild↓", PageDown, "÷1,26", {}},
    {"Bild↑", PageUp, "×1,26", {}},
    {"Pos1", Home, "10 Hz", {}},
    {"Ende", End, "100 kHz", {}},
    {"Tab", Tab, "Wert", {}},
    {"↓", Down, "Wert", {}},
    {"↑", Up, "Wert", {}},
    {"⌫", Backspace, "Dialog", {}},
    {"e", "e", "CSV", {}},
    {"⏎", Enter, "Menü", {}},
});

// The three mode tables share f and Enter and differ in the two letters between them: c and r
// here, l and r next, then l and c.
constexpr auto ModeRcKeys = std::to_array<KeyButton>({
    {"f", "f", {}, {}},
    {"c", "c", {}, {}},
    {"r", "r", {}, {}},
    {"⏎", Enter, "Menü", {}},
});
constexpr auto ModeRlKeys = std::to_array<KeyButton>({
    {"f", "f", {}, {}},
    {"l", "l", {}, {}},
    {"r", "r", {}, {}},
    {"⏎", Enter, "Menü", {}},
});
constexpr auto ModeLcKeys = std::to_array<KeyButton>({
    {"f", "f", {}, {}},
    {"l", "l", {}, {}},
    {"c", "c", {}, {}},
    {"⏎", Enter, "Menü", {}},
});

// The comma button sends the comma itself; readNumber and readDecimalLine turn it into a decimal
// point after the line is complete. Backspace and Enter are here because the line input edits and
// ends with them.
constexpr auto NumberKeys = std::to_array<KeyButton>({
    {"1", "1", {}, {}},
    {"2", "2", {}, {}},
    {"3", "3", {}, {}},
    {"4", "4", {}, {}},
    {"5", "5", {}, {}},
    {"6", "6", {}, {}},
    {"7", "7", {}, {}},
    {"8", "8", {}, {}},
    {"9", "9", {}, {}},
    {"0", "0", {}, {}},
    {",", ",", {}, {}},
    {"⌫", Backspace, {}, {}},
    {"⏎", Enter, {}, {}},
});

// Case matters in the prefix tables: this one sends a capital M, while the tables with l in their
// names send a small m.
constexpr auto PrefixRKeys = std::to_array<KeyButton>({
    {"k", "k", {}, {}},
    {"M", "M", {}, {}},
    {"⏎", Enter, {}, {}},
});
// The u button is labelled µ but sends a plain u, so the code that receives the key has to compare
// with u.
constexpr auto PrefixCKeys = std::to_array<KeyButton>({
    {"u", "u", "µ", {}},
    {"n", "n", {}, {}},
    {"p", "p", {}, {}},
    {"⏎", Enter, {}, {}},
});
// Differs from PrefixLLcKeys only in offering n as well, which is why the two need separate
// tables.
constexpr auto PrefixLRlKeys = std::to_array<KeyButton>({
    {"u", "u", "µ", {}},
    {"n", "n", {}, {}},
    {"m", "m", {}, {}},
    {"⏎", Enter, {}, {}},
});
constexpr auto PrefixLLcKeys = std::to_array<KeyButton>({
    {"u", "u", "µ", {}},
    {"m", "m", {}, {}},
    {"⏎", Enter, {}, {}},
});
// Enter stays available beside the only prefix, k, so the question can also be answered without
// one.
constexpr auto PrefixFgKeys = std::to_array<KeyButton>({
    {"k", "k", {}, {}},
    {"⏎", Enter, {}, {}},
});

// Sends the same two codes as ExitKeys but without tap areas, since those are tied to where the
// exit question stands on the page. There is no Enter button here.
constexpr auto YesNoKeys = std::to_array<KeyButton>({
    {"j", "j", {}, {}},
    {"n", "n", {}, {}},
});

// As the legend shows them: the decreasing key first.
constexpr auto WienKeys = std::to_array<KeyButton>({
    {"F1", F1, "Uges", {}},
    {"F2", F2, "Uges", {}},
    {"↓", Down, "R1", {}},
    {"↑", Up, "R1", {}},
    {"←", Left, "C1", {}},
    {"→", Right, "C1", {}},
    {"F3", F3, "R2", {}},
    {"F4", F4, "R2", {}},
    {"F5", F5, "C2", {}},
    {"F6", F6, "C2", {}},
    {"F10", F10, "Werte", {}},
    {"⏎", Enter, "Menü", {}},
});

// Digits and unit letters share one bar, so a value and its unit can be entered as one line: 1,5u
// needs four buttons and then Enter. As in the prefix tables, the button labelled µF sends only u.
constexpr auto WienEntryKeys = std::to_array<KeyButton>({
    {"1", "1", {}, {}},
    {"2", "2", {}, {}},
    {"3", "3", {}, {}},
    {"4", "4", {}, {}},
    {"5", "5", {}, {}},
    {"6", "6", {}, {}},
    {"7", "7", {}, {}},
    {"8", "8", {}, {}},
    {"9", "9", {}, {}},
    {"0", "0", {}, {}},
    {",", ",", {}, {}},
    {"u", "u", "µF", {}},
    {"n", "n", "nF", {}},
    {"⌫", Backspace, {}, {}},
    {"⏎", Enter, {}, {}},
});

} // namespace

// The tables are namespace-scope constants and live as long as the program, so a bar that refers
// to one stays valid after the return and while ShownKeys keeps it for later.
platform::KeyBar keyBarOf(KeySet set) {
    switch (set) {
    case KeySet::Menu:
        return {"menu", MenuKeys};
    case KeySet::ColourMenu:
        return {"colours", ColourMenuKeys};
    case KeySet::ExitQuestion:
        return {"exit", ExitKeys};
    case KeySet::AnyKey:
        return {"any-key", AnyKeys};
    case KeySet::Back:
        return {"back", BackKeys};
    case KeySet::ModeRc:
        return {"mode-rc", ModeRcKeys};
    case KeySet::ModeRl:
        return {"mode-rl", ModeRlKeys};
    case KeySet::ModeLc:
        return {"mode-lc", ModeLcKeys};
    case KeySet::Number:
        return {"number", NumberKeys};
    case KeySet::PrefixR:
        return {"prefix-r", PrefixRKeys};
    case KeySet::PrefixC:
        return {"prefix-c", PrefixCKeys};
    case KeySet::PrefixLRl:
        return {"prefix-l-rl", PrefixLRlKeys};
    case KeySet::PrefixLLc:
        return {"prefix-l-lc", PrefixLLcKeys};
    case KeySet::PrefixFg:
        return {"prefix-fg", PrefixFgKeys};
    case KeySet::YesNo:
        return {"yes-no", YesNoKeys};
    case KeySet::Result:
        return {"result", ResultKeys};
    case KeySet::Measuring:
        return {"measuring", MeasuringKeys};
    case KeySet::Wien:
        return {"wien", WienKeys};
    // This case leaves the switch for the final return, so every path returns a bar. Without a
    // default label, a compiler can still warn when a new enumerator has no case.
    case KeySet::WienEntry:
        break;
    }
    return {"wien-entry", WienEntryKeys};
}

} // namespace ui
