#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/Keys.h"

namespace shot {

// One thing a key script does at a time on its clock: a key pressed, a shot taken, or the
// window's picture key pressed.
struct ScriptStep {
    enum class Kind { Press, Shot, Picture };
    Kind kind = Kind::Press;
    std::int64_t tick = 0;
    platform::KeyCode key; // Press (Picture: the window takes the key)
    std::string shotName;  // Shot
    int line = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Reads a key script of the render tool from a stream, one step at a time, so a script of any
// length costs no more memory than its longest line. One command a line:
//   key NAME    one printable character, or Enter Backspace Escape Space Tab Up Down Left Right
//               F1 ... F12, or Alt+G (the window's picture key)
//   type TEXT   each character of the rest of the line, blanks included
//   wait N      N more ticks
//   shot NAME   a picture and a text log named NAME
// Blank lines and lines starting with "#" are skipped; a UTF-8 byte order mark before the first
// line is too. Every key moves the script's clock on by KeyTicks after it is pressed.
class ShotScriptReader {
  public:
    static constexpr std::int64_t KeyTicks = 10;
    static constexpr std::string_view PictureKeyName = "Alt+G";
    // A longer line is refused unread: the script is not what it should be (/dev/zero, say).
    static constexpr std::size_t MaxLineBytes = 64 * 1024;
    // Longer than any sensible script; keeps the clock arithmetic far from overflow.
    static constexpr std::int64_t MaxWaitTicks = 100'000'000;

    explicit ShotScriptReader(std::istream& in) : in_(in) {}

    // The next press or shot; nothing at the end of the script, or at a bad line (see error()).
    std::optional<ScriptStep> next();
    const std::optional<ScriptError>& error() const { return error_; }
    // The script's clock: once next() has said the script ended, the tick after its last line.
    std::int64_t tick() const { return tick_; }

  private:
    bool readLine();
    std::optional<ScriptStep> stepOfLine();
    std::optional<ScriptStep> nextTyped();
    std::optional<ScriptStep> fail(std::string message);
    ScriptStep press(platform::KeyCode key);

    std::istream& in_;
    std::string line_;
    int lineNumber_ = 0;
    std::int64_t tick_ = 0;
    std::optional<ScriptError> error_;
    std::set<std::string, std::less<>> shotNames_;
    // The rest of a `type` line still to press, as an offset into line_.
    std::optional<std::size_t> typing_;
};

// The key code of a script key name, or nothing.
std::optional<platform::KeyCode> keyOfScriptName(std::string_view name);

// Script text as a message shows it: control bytes and bytes that are not UTF-8 as \xNN, and at
// most `maxCharacters` characters, then "...".
std::string shownScriptText(std::string_view text, std::size_t maxCharacters = 40);

} // namespace shot
