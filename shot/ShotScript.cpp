/*
 * Turns script text into timed steps that next() hands out one at a time. Each call first goes on
 * with a "type" line still being pressed, and otherwise reads lines until one yields a step; blank
 * lines, comments and waits yield none. The reader stamps steps with its own clock, which keys and
 * waits move on and shots leave alone. The first bad line is kept in error_ and ends the steps for
 * good, so a caller must ask error() to tell it from the script's end.
 */
#include "shot/ShotScript.h"

#include <array>
#include <charconv>
#include <utility>

#include "graphics/Cp437.h"
#include "graphics/ShownText.h"

namespace shot {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The code page 437 code of one character that can be typed (no control characters).
std::optional<platform::KeyCode> typedCharacter(std::string_view utf8) {
    const auto code = graphics::toCp437(utf8);
    // The cast matters where char is signed: codes 128 to 255 would be negative there, count as
    // below 32 and be refused.
    if (!code || code->size() != 1 || static_cast<unsigned char>((*code)[0]) < 32 ||
        (*code)[0] == 127) {
        return std::nullopt;
    }
    return platform::KeyCode{*code};
}

bool validShotName(std::string_view name) {
    // The name becomes NAME.txt in the folder that also gets tones.txt, so a shot called "tones"
    // would collide with the tone log.
    if (name.empty() || name == "." || name == ".." || name == "tones") {
        return false;
    }
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string quoted(std::string_view text) {
    return "'" + shownScriptText(text) + "'";
}

} // namespace

std::string shownScriptText(std::string_view text, std::size_t maxCharacters) {
    return graphics::shownText(text, maxCharacters);
}

std::optional<platform::KeyCode> keyOfScriptName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, char>, 5> named = {
        {{"Enter", '\r'}, {"Backspace", '\b'}, {"Escape", '\x1b'}, {"Space", ' '}, {"Tab", '\t'}}};
    for (const auto& [n, c] : named) {
        if (name == n) {
            return platform::KeyCode(1, c);
        }
    }
    if (name == "Up") {
        return platform::key::Up;
    }
    if (name == "Down") {
        return platform::key::Down;
    }
    if (name == "Left") {
        return platform::key::Left;
    }
    if (name == "Right") {
        return platform::key::Right;
    }
    static constexpr std::array<std::pair<std::string_view, int>, 4> paging = {
        {{"Home", 71}, {"PageUp", 73}, {"End", 79}, {"PageDown", 81}}};
    for (const auto& [n, scanCode] : paging) {
        if (name == n) {
            return platform::scanKey(scanCode);
        }
    }
    // The number must use up the whole name: "F12" gives 12, "F13" is out of range and "F01" fails
    // on its leading zero. A lone "F" is too short for this branch and ends up as the plain letter
    // below.
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc{} && end == name.data() + name.size() && n >= 1 && n <= 12 &&
            name[1] != '0') {
            return platform::key::function(n);
        }
    }
    // One character may take several bytes, so its length is held against the whole name: "ab"
    // decodes to one byte of two and is no key.
    const auto c = graphics::decodeUtf8(name);
    if (c && c->length == name.size()) {
        return typedCharacter(name);
    }
    return std::nullopt;
}

std::optional<ScriptStep> ShotScriptReader::next() {
    while (!error_) {
        // Comes before readLine(), which would overwrite the line that typing_ points into. No
        // step here means the text is used up or bad; the loop condition tells which.
        if (typing_) {
            if (auto step = nextTyped()) {
                return step;
            }
            continue;
        }
        if (!readLine()) {
            return std::nullopt;
        }
        if (auto step = stepOfLine()) {
            return step;
        }
    }
    return std::nullopt;
}

bool ShotScriptReader::readLine() {
    std::streambuf* in = in_.rdbuf();
    if (in == nullptr) {
        return false;
    }
    line_.clear();
    // Tells an empty line, or a last line without a line end, from the end of the stream, where
    // not one byte came.
    bool any = false;
    for (int c = in->sbumpc(); c != std::char_traits<char>::eof(); c = in->sbumpc()) {
        any = true;
        if (c == '\n') {
            break;
        }
        // One byte more than the limit may still be the '\r' of a line end.
        if (line_.size() > MaxLineBytes) {
            break;
        }
        line_ += static_cast<char>(c);
    }
    if (!any) {
        return false;
    }
    ++lineNumber_;
    if (!line_.empty() && line_.back() == '\r') {
        line_.pop_back();
    }
    if (line_.size() > MaxLineBytes) {
        fail("longer than " + std::to_string(MaxLineBytes) + " bytes");
        return false;
    }
    if (lineNumber_ == 1 && line_.starts_with(ByteOrderMark)) {
        line_.erase(0, ByteOrderMark.size());
    }
    return true;
}

ScriptStep ShotScriptReader::press(platform::KeyCode key) {
    // The step gets the tick before the clock moves: "type ab" from tick 0 presses at 0 and 10 and
    // leaves the clock at 20.
    ScriptStep step{ScriptStep::Kind::Press, tick_, std::move(key), {}, lineNumber_};
    tick_ += KeyTicks;
    return step;
}

std::optional<ScriptStep> ShotScriptReader::fail(std::string message) {
    error_ = ScriptError{lineNumber_, std::move(message)};
    typing_.reset();
    return std::nullopt;
}

// The next character of a `type` line; nothing when the line is done (or bad).
std::optional<ScriptStep> ShotScriptReader::nextTyped() {
    const std::string_view rest = std::string_view(line_).substr(*typing_);
    if (rest.empty()) {
        typing_.reset();
        return std::nullopt;
    }
    const auto c = graphics::decodeUtf8(rest);
    // Bytes that do not decode are cut to one, so that the message has something to show.
    const std::string_view character = rest.substr(0, c ? c->length : 1);
    const auto k = typedCharacter(character);
    if (!c || !k) {
        return fail("cannot type " + quoted(character));
    }
    *typing_ += c->length;
    return press(*k);
}

std::optional<ScriptStep> ShotScriptReader::stepOfLine() {
    const std::string_view line = line_;
    const std::string_view body = trimmed(line);
    if (body.empty() || body.front() == '#') {
        return std::nullopt;
    }
    const std::size_t blank = body.find_first_of(" \t");
    const std::string_view command = body.substr(0, blank);
    // `type` keeps every blank after the one that ends the command word.
    const std::size_t start =
        static_cast<std::size_t>(command.data() - line.data()) + command.size();
    // Exactly one blank is skipped: "type" with two blanks and "a" gives start 4 and restStart 5,
    // so a space and "a" are pressed. With nothing after the word, restStart is the line's end.
    const std::size_t restStart = start < line.size() ? start + 1 : line.size();
    const std::string_view argument = trimmed(line.substr(restStart));

    // Must precede the general "key" case: keyOfScriptName() does not know this name and would
    // make it an error.
    if (command == "key" && argument == PictureKeyName) {
        ScriptStep step{ScriptStep::Kind::Picture, tick_, {}, {}, lineNumber_};
        tick_ += KeyTicks;
        return step;
    }
    if (command == "key") {
        const auto k = keyOfScriptName(argument);
        if (!k) {
            return fail("unknown key " + quoted(argument));
        }
        return press(*k);
    }
    if (command == "type") {
        if (restStart == line.size()) {
            return fail("type needs a text");
        }
        typing_ = restStart;
        return std::nullopt;
    }
    if (command == "wait") {
        std::int64_t n = -1;
        const auto [end, ec] =
            std::from_chars(argument.data(), argument.data() + argument.size(), n);
        // Refuses "5x" (text left over), "-3" (negative) and numbers too large for n (ec is set);
        // 0 is allowed.
        if (argument.empty() || ec != std::errc{} || end != argument.data() + argument.size() ||
            n < 0 || n > MaxWaitTicks) {
            return fail("wait needs a number of ticks from 0 to " + std::to_string(MaxWaitTicks) +
                        ", not " + quoted(argument));
        }
        tick_ += n;
        return std::nullopt;
    }
    if (command == "shot") {
        if (!validShotName(argument)) {
            return fail("bad shot name " + quoted(argument) +
                        " (letters, digits, '-', '_', '.'; not 'tones')");
        }
        if (!shotNames_.insert(std::string(argument)).second) {
            return fail("shot " + quoted(argument) + " is taken twice");
        }
        // The clock stays put, so a key on the next line carries the same tick as the shot.
        return ScriptStep{ScriptStep::Kind::Shot, tick_, {}, std::string(argument), lineNumber_};
    }
    return fail("unknown command " + quoted(command));
}

} // namespace shot
