#include "shot/ShotScript.h"

#include <array>
#include <charconv>
#include <set>
#include <utility>

#include "graphics/Cp437.h"

namespace platform {
namespace {

// Longer than any sensible script; keeps the clock arithmetic far from overflow.
constexpr std::int64_t MaxWaitTicks = 100'000'000;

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
std::optional<KeyCode> typedCharacter(std::string_view utf8) {
    const auto code = graphics::toCp437(utf8);
    if (!code || code->size() != 1 || static_cast<unsigned char>((*code)[0]) < 32 ||
        (*code)[0] == 127) {
        return std::nullopt;
    }
    return KeyCode{*code};
}

// The UTF-8 characters of `text`, each as its own slice; nothing for malformed UTF-8.
std::optional<std::vector<std::string_view>> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (i + length > text.size()) {
            return std::nullopt;
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

bool validShotName(std::string_view name) {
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

} // namespace

std::optional<KeyCode> keyOfScriptName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, char>, 5> named = {
        {{"Enter", '\r'}, {"Backspace", '\b'}, {"Escape", '\x1b'}, {"Space", ' '}, {"Tab", '\t'}}};
    for (const auto& [n, c] : named) {
        if (name == n) {
            return KeyCode(1, c);
        }
    }
    if (name == "Up") {
        return key::Up;
    }
    if (name == "Down") {
        return key::Down;
    }
    if (name == "Left") {
        return key::Left;
    }
    if (name == "Right") {
        return key::Right;
    }
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc{} && end == name.data() + name.size() && n >= 1 && n <= 12 &&
            name[1] != '0') {
            return key::function(n);
        }
    }
    const auto chars = characters(name);
    if (chars && chars->size() == 1) {
        return typedCharacter(name);
    }
    return std::nullopt;
}

ParsedScript parseShotScript(std::string_view text) {
    ParsedScript out;
    ShotScript& script = out.script;
    std::set<std::string, std::less<>> shotNames;
    std::int64_t tick = 0;
    int lineNumber = 0;
    const auto fail = [&](std::string message) {
        out.error = ScriptError{lineNumber, std::move(message)};
        return out;
    };
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string_view body = trimmed(line);
        if (body.empty() || body.front() == '#') {
            continue;
        }
        const std::size_t blank = body.find_first_of(" \t");
        const std::string_view command = body.substr(0, blank);
        // `type` keeps every blank after the one that ends the command word.
        const std::size_t start = line.find(command) + command.size();
        const std::string_view rest = start < line.size() ? line.substr(start + 1) : "";
        const std::string_view argument = trimmed(rest);

        if (command == "key") {
            const auto k = keyOfScriptName(argument);
            if (!k) {
                return fail("unknown key '" + std::string(argument) + "'");
            }
            script.steps.push_back({ShotScript::Step::Kind::Press, tick, *k, {}, lineNumber});
            tick += ShotScript::KeyTicks;
        } else if (command == "type") {
            const auto chars = characters(rest);
            if (rest.empty() || !chars) {
                return fail("type needs a text");
            }
            for (std::string_view c : *chars) {
                const auto k = typedCharacter(c);
                if (!k) {
                    return fail("cannot type '" + std::string(c) + "'");
                }
                script.steps.push_back({ShotScript::Step::Kind::Press, tick, *k, {}, lineNumber});
                tick += ShotScript::KeyTicks;
            }
        } else if (command == "wait") {
            std::int64_t n = -1;
            const auto [end, ec] =
                std::from_chars(argument.data(), argument.data() + argument.size(), n);
            if (argument.empty() || ec != std::errc{} || end != argument.data() + argument.size() ||
                n < 0 || n > MaxWaitTicks) {
                return fail("wait needs a number of ticks from 0 to " +
                            std::to_string(MaxWaitTicks) + ", not '" + std::string(argument) + "'");
            }
            tick += n;
        } else if (command == "shot") {
            if (!validShotName(argument)) {
                return fail("bad shot name '" + std::string(argument) +
                            "' (letters, digits, '-', '_', '.'; not 'tones')");
            }
            if (!shotNames.insert(std::string(argument)).second) {
                return fail("shot '" + std::string(argument) + "' is taken twice");
            }
            script.steps.push_back(
                {ShotScript::Step::Kind::Shot, tick, {}, std::string(argument), lineNumber});
        } else {
            return fail("unknown command '" + std::string(command) + "'");
        }
    }
    script.endTick = tick;
    return out;
}

} // namespace platform
