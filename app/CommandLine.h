#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/ColourSchemes.h"

namespace app {

enum class Language { German, English };

// German when the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty names German
// ("de", "de_DE.UTF-8", "de_AT", ...); English otherwise. Each may be null.
Language languageOf(const char* lcAll, const char* lcMessages, const char* lang);

// How the user asked the program to start. What is not said here comes from the settings file.
struct StartOptions {
    std::optional<bool> fullScreen; // --fullscreen: true, --windowed: false
    std::optional<int> scale;       // the window as N times the page
    std::optional<shell::ColourScheme> scheme;
    bool mute = false;
    std::optional<bool> measure; // --measure: true, --no-measure: false
};

inline constexpr int MinScale = 1;
inline constexpr int MaxScale = 8;

struct CommandLine {
    enum class Action {
        Run,  // start with `options`
        Show, // print `text` on stdout (help, version) and end with status 0
        Fail, // print `text` on stderr (the fault, the usage, where help is) and end with status 2
    };
    Action action = Action::Run;
    StartOptions options;
    std::string text;

    int exitStatus() const { return action == Action::Fail ? 2 : 0; }
};

// Reads the arguments after the program's name, left to right, as GNU programs do: long options
// may be shortened while they stay unique, values follow as the next argument or after "=", "--"
// ends the options. --help and --version answer at once, the first fault ends the reading.
CommandLine parseCommandLine(std::span<const std::string_view> args, Language language);

// The one line for a start without a display, in the help's language; `detail` is the window
// system's own reason (may be empty).
std::string noDisplayText(Language language, std::string_view detail);

// The one line for a --scale N that the display has no room for.
std::string scaleDoesNotFitText(Language language, int asked, int opened);

} // namespace app
