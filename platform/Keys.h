/*
 * Defines key codes as strings and maps them to and from the trappable keys. Extended keys are two
 * characters, a zero and a scan code, so they cannot be confused with typed characters. Both
 * directions of the mapping rest on keyCodeOf, which trapKeyOf searches for a match.
 */
#pragma once

#include <array>
#include <optional>
#include <string>

namespace platform {

// Key codes are texts: one character, or a zero character followed by the scan code.
using KeyCode = std::string;

inline KeyCode scanKey(int scanCode) {
    // The list form keeps the leading zero, where a C string would end at it.
    return KeyCode{'\0', static_cast<char>(scanCode)};
}

namespace key {
inline const KeyCode Enter = "\r";
inline const KeyCode Backspace = "\b";
inline const KeyCode Escape = "\x1b";
inline const KeyCode Tab = "\t";
inline KeyCode function(int n) { // F1 to F12
    // F1 to F10 give 59 to 68; F11 and F12 jump to 133 and 134.
    return scanKey(n <= 10 ? 58 + n : 122 + n);
}
inline const KeyCode Up = scanKey(72);
inline const KeyCode Down = scanKey(80);
inline const KeyCode Left = scanKey(75);
inline const KeyCode Right = scanKey(77);
inline const KeyCode Home = scanKey(71);
inline const KeyCode PageUp = scanKey(73);
inline const KeyCode End = scanKey(79);
inline const KeyCode PageDown = scanKey(81);
} // namespace key

// The sixteen keys that can be trapped.
enum class TrapKey { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Up, Left, Right, Down };
// Sizes the per-key arrays that KeyTraps indexes by enumerator value, so it must match the
// enumerators.
inline constexpr int TrapKeyCount = 16;

inline constexpr std::array<TrapKey, TrapKeyCount> AllTrapKeys = {
    TrapKey::F1, TrapKey::F2,   TrapKey::F3,    TrapKey::F4,  TrapKey::F5,  TrapKey::F6,
    TrapKey::F7, TrapKey::F8,   TrapKey::F9,    TrapKey::F10, TrapKey::F11, TrapKey::F12,
    TrapKey::Up, TrapKey::Left, TrapKey::Right, TrapKey::Down};

inline KeyCode keyCodeOf(TrapKey k) {
    const int i = static_cast<int>(k);
    // Relies on F1 to F12 being the first twelve enumerators: F11 has value 10 and yields
    // function(11).
    if (i < 12) {
        return key::function(i + 1);
    }
    switch (k) {
    case TrapKey::Up:
        return key::Up;
    case TrapKey::Left:
        return key::Left;
    case TrapKey::Right:
        return key::Right;
    default:
        return key::Down;
    }
}

inline std::optional<TrapKey> trapKeyOf(const KeyCode& code) {
    for (TrapKey k : AllTrapKeys) {
        // Compares the whole string: a typed "H" is character 72 but lacks the zero, so it is not
        // Up.
        if (keyCodeOf(k) == code) {
            return k;
        }
    }
    return std::nullopt;
}

} // namespace platform
