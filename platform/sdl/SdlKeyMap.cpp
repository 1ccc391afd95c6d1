/*
 * Turns SDL keyboard input into the program's key codes along two paths that must not overlap.
 * SdlBackend passes key presses to keyWithoutCharacter and typed text to keysOfText; a key that
 * types a character gets nothing from the first, or one press would count twice. Neither function
 * keeps state.
 */
#include "platform/sdl/SdlKeyMap.h"

#include <optional>
#include <string>
#include <string_view>

#include "graphics/Cp437.h"

namespace platform {

std::optional<KeyCode> keyWithoutCharacter(SDL_Keycode key, Uint16 modifiers) {
    // Without Num Lock the keypad is the cursor block, as on the PC.
    const bool keypadMoves = (modifiers & KMOD_NUM) == 0;
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return key::Enter;
    case SDLK_BACKSPACE:
        return key::Backspace;
    case SDLK_ESCAPE:
        return key::Escape;
    case SDLK_TAB:
        return key::Tab;
    case SDLK_UP:
        return key::Up;
    case SDLK_DOWN:
        return key::Down;
    case SDLK_LEFT:
        return key::Left;
    case SDLK_RIGHT:
        return key::Right;
    case SDLK_HOME:
        return scanKey(71);
    case SDLK_PAGEUP:
        return scanKey(73);
    case SDLK_END:
        return scanKey(79);
    case SDLK_PAGEDOWN:
        return scanKey(81);
    case SDLK_INSERT:
        return scanKey(82);
    case SDLK_DELETE:
        return scanKey(83);
    default:
        break;
    }
    // SDL numbers F1 to F12 consecutively, so SDLK_F3 gives 2 + 1 = 3.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return key::function(static_cast<int>(key - SDLK_F1) + 1);
    }
    // With Num Lock on, keypad digits fall through to nothing here and arrive as text instead.
    if (keypadMoves) {
        switch (key) {
        case SDLK_KP_8:
            return key::Up;
        case SDLK_KP_2:
            return key::Down;
        case SDLK_KP_4:
            return key::Left;
        case SDLK_KP_6:
            return key::Right;
        case SDLK_KP_7:
            return scanKey(71);
        case SDLK_KP_9:
            return scanKey(73);
        case SDLK_KP_1:
            return scanKey(79);
        case SDLK_KP_3:
            return scanKey(81);
        case SDLK_KP_0:
            return scanKey(82);
        case SDLK_KP_PERIOD:
            return scanKey(83);
        default:
            break;
        }
    }
    return std::nullopt;
}

// Needs a non-null, zero-terminated string; one text may yield several keys, kept in order, or
// none.
std::vector<KeyCode> keysOfText(const char* utf8) {
    std::vector<KeyCode> keys;
    const std::string_view text(utf8);
    for (std::size_t i = 0; i < text.size();) {
        // A byte that starts no well-formed character is passed over alone.
        const auto character = graphics::decodeUtf8(text.substr(i));
        const std::size_t length = character ? character->length : 1;
        // A character without a CP437 code is dropped, but its whole length is still skipped.
        const auto code =
            character ? graphics::toCp437(text.substr(i, length)) : std::optional<std::string>{};
        // Control characters come as key events, not as text.
        if (code && code->size() == 1 && static_cast<unsigned char>((*code)[0]) >= 32) {
            // The unsigned cast lets codes from 128 up pass: ü is 129, which a signed char would
            // hold as -127.
            keys.push_back(*code);
        }
        i += length;
    }
    return keys;
}

} // namespace platform
