#include "platform/web/DomKeyMap.h"

#include <array>
#include <charconv>

#include "graphics/Cp437.h"

namespace platform {
namespace {

struct NamedKey {
    std::string_view name;
    int scanCode; // 0: the character below
    char character;
};

// The page reports the keypad by what Num Lock makes of it ("ArrowUp" or "8"), so it needs no
// table of its own.
constexpr std::array<NamedKey, 14> NamedKeys = {{
    {"Enter", 0, '\r'},
    {"Backspace", 0, '\b'},
    {"Escape", 0, '\x1b'},
    {"Tab", 0, '\t'},
    {"ArrowUp", 72, 0},
    {"ArrowDown", 80, 0},
    {"ArrowLeft", 75, 0},
    {"ArrowRight", 77, 0},
    {"Home", 71, 0},
    {"PageUp", 73, 0},
    {"End", 79, 0},
    {"PageDown", 81, 0},
    {"Insert", 82, 0},
    {"Delete", 83, 0},
}};

std::optional<int> functionKeyNumber(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') {
        return std::nullopt;
    }
    int n = 0;
    const auto [end, ec] = std::from_chars(key.data() + 1, key.data() + key.size(), n);
    if (ec != std::errc{} || end != key.data() + key.size() || n < 1 || n > 12 || key[1] == '0') {
        return std::nullopt;
    }
    return n;
}

// One well-formed Unicode character in UTF-8.
bool isOneCharacter(std::string_view text) {
    const auto character = graphics::decodeUtf8(text);
    return character && character->length == text.size();
}

} // namespace

std::optional<KeyCode> keyOfDomEvent(const DomKey& event) {
    for (const NamedKey& k : NamedKeys) {
        if (event.key == k.name) {
            return k.scanCode != 0 ? scanKey(k.scanCode) : KeyCode(1, k.character);
        }
    }
    if (const auto n = functionKeyNumber(event.key)) {
        return key::function(*n);
    }
    if (!isOneCharacter(event.key)) {
        return std::nullopt; // "Shift", "Dead", "CapsLock", ...
    }
    // A character with Ctrl or Meta is a browser shortcut; AltGr shows as Ctrl+Alt on some
    // systems and types its character.
    if ((event.ctrl || event.meta) && !event.alt) {
        return std::nullopt;
    }
    const auto code = graphics::toCp437(event.key);
    if (code && code->size() == 1 && static_cast<unsigned char>((*code)[0]) >= 32) {
        return *code;
    }
    return std::nullopt;
}

std::optional<std::string> domKeyOf(std::string_view code) {
    for (const NamedKey& k : NamedKeys) {
        const bool same = k.scanCode != 0 ? code == scanKey(k.scanCode)
                                          : code.size() == 1 && code[0] == k.character;
        if (same) {
            return std::string(k.name);
        }
    }
    for (int n = 1; n <= 12; ++n) {
        if (code == key::function(n)) {
            return "F" + std::to_string(n);
        }
    }
    if (code.size() == 1 && static_cast<unsigned char>(code[0]) >= 32) {
        return graphics::cp437ToUtf8(code);
    }
    return std::nullopt;
}

bool isFullScreenToggle(const DomKey& event) {
    return event.key == "Enter" && event.alt && !event.ctrl && !event.meta;
}

} // namespace platform
