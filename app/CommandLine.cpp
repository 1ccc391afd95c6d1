#include "app/CommandLine.h"

#include <array>
#include <charconv>
#include <system_error>

#include "shell/ProgramVersion.h"

namespace app {
namespace {

using shell::ColourScheme;

struct SchemeName {
    std::string_view name;
    ColourScheme scheme;
};

// The colour menu's keys, and a word for its Enter.
constexpr std::array<SchemeName, 5> SchemeNames = {{
    {"c", ColourScheme::WhiteBackground},
    {"f", ColourScheme::BlackBackground},
    {"s", ColourScheme::WhiteMono},
    {"w", ColourScheme::BlackMono},
    {"return", ColourScheme::FullColour},
}};

// The texts of one language.
struct Texts {
    std::string_view usage;
    std::string_view help; // after the usage line
    std::string_view unknownOption;
    std::string_view unexpectedArgument;
    std::string_view needsValue;
    std::string_view takesNoValue;
    std::string_view badValue; // "VALUE" and "OPTION" are filled in
    std::string_view scaleRange;
    std::string_view schemeChoice;
};

// --help and --version are told in the help itself.
constexpr std::string_view UsageLine =
    "bodelab [--fullscreen] [--scale N] [--scheme c|f|s|w|return] [--mute] [--measure]";

constexpr Texts German = {
    "Aufruf: ",
    R"(
Durchlasskurven (Bodediagramme) von RC-, RL- und LC-Hoch- und Tiefpässen und vom
Wienglied, ein Lehrprogramm der Elektrotechnik.

  --fullscreen     im Vollbild starten
  --scale N        das Fenster N-mal so groß wie die Seite von 640 × 480 Punkten (1 bis 8)
  --scheme TASTE   in der Farbdarstellung starten, die diese Taste im Farbmenü wählt:
                     c       Hintergrund weiß, sonst farbig (so startet das Programm sonst)
                     f       Hintergrund schwarz, sonst farbig
                     s       Hintergrund weiß, Schrift und Darstellungen schwarz
                     w       Hintergrund schwarz, Schrift und Darstellungen weiß
                     return  volle Farben (im Farbmenü die Eingabetaste)
  --mute           ohne Ton
  --measure        Messen auf den Ergebnisseiten: Cursor mit Anzeige, Werte stufen
                   (--no-measure: aus, auch gegen measure=yes in window.conf)
  --help           diese Hilfe zeigen und beenden
  --version        die Version zeigen und beenden

Im Fenster schaltet Alt+Enter das Vollbild ein und aus; Alt+G speichert die Seite,
wie sie zu sehen ist, als GRAB_01.png, GRAB_02.png, ... im aktuellen Verzeichnis.
Fenstergröße und Vollbild merkt sich das Programm in $XDG_CONFIG_HOME/bodelab/window.conf
(ohne XDG_CONFIG_HOME in ~/.config/bodelab/window.conf).

Beim Messen (nach dem Bodediagramm): links/rechts, Bild auf/ab, Pos1/Ende bewegen den
Cursor; Tab wählt den Wert, auf/ab stuft ihn (E12, U1 in 1 V), Rück nimmt die Werte des
Dialogs zurück; e speichert die Kurven als GRAB_01.csv, ...; Enter oder Esc beendet.
)",
    "unbekannte Option '%'",
    "unerwartetes Argument '%'",
    "% braucht einen Wert",
    "% nimmt keinen Wert",
    "ungültiger Wert '%' für % (%)",
    "1 bis 8",
    "c, f, s, w oder return",
};

constexpr Texts English = {
    "Usage: ",
    R"(
Frequency responses (Bode plots) of RC, RL and LC high- and low-pass filters and of the
Wien network: a teaching program for electrical engineering, in German.

  --fullscreen     start in full screen
  --scale N        make the window N times the 640 x 480 page (1 to 8)
  --scheme KEY     start in the colour scheme that KEY selects in the colour menu:
                     c       white background, colours otherwise (the usual start)
                     f       black background, colours otherwise
                     s       white background, text and drawings black
                     w       black background, text and drawings white
                     return  full colours (the Enter key in the colour menu)
  --mute           no sound
  --measure        measuring on the result screens: a cursor with a readout, tuning
                   (--no-measure: off, also against measure=yes in window.conf)
  --help           show this help and exit
  --version        show the version and exit

In the window Alt+Enter toggles full screen; Alt+G saves the page as shown as
GRAB_01.png, GRAB_02.png, ... in the current directory. The window's size and full-screen
state are remembered in $XDG_CONFIG_HOME/bodelab/window.conf (without XDG_CONFIG_HOME in
~/.config/bodelab/window.conf).

Measuring (after the Bode plot): Left/Right, Page Up/Down, Home/End move the cursor; Tab
chooses a value, Up/Down step it (E12, U1 by 1 V), Backspace goes back to the dialog's
values; e saves the curves as GRAB_01.csv, ...; Enter or Escape leaves.
)",
    "unknown option '%'",
    "unexpected argument '%'",
    "% needs a value",
    "% takes no value",
    "bad value '%' for % (%)",
    "1 to 8",
    "c, f, s, w or return",
};

// The pattern with each "%" replaced by the next of `values`.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    auto value = values.begin();
    for (const char c : pattern) {
        if (c == '%' && value != values.end()) {
            out += *value++;
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<int> scaleOf(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || n < MinScale ||
        n > MaxScale) {
        return std::nullopt;
    }
    return n;
}

std::optional<ColourScheme> schemeOf(std::string_view text) {
    for (const SchemeName& s : SchemeNames) {
        if (s.name == text) {
            return s.scheme;
        }
    }
    return std::nullopt;
}

} // namespace

Language languageOf(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value != nullptr && *value != '\0') {
            const std::string_view v(value);
            return v.starts_with("de") &&
                           (v.size() == 2 || v[2] == '_' || v[2] == '.' || v[2] == '@')
                       ? Language::German
                       : Language::English;
        }
    }
    return Language::English;
}

CommandLine parseCommandLine(std::span<const std::string_view> args, Language language) {
    const Texts& t = language == Language::German ? German : English;
    const std::string usage = std::string(t.usage).append(UsageLine).append("\n");
    CommandLine out;
    const auto fail = [&](const std::string& fault) {
        out.action = CommandLine::Action::Fail;
        out.text = "bodelab: " + fault + "\n" + usage;
        return out;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (!arg.starts_with("-")) {
            return fail(filled(t.unexpectedArgument, {arg}));
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        std::optional<std::string_view> attached;
        if (equals != std::string_view::npos) {
            attached = arg.substr(equals + 1);
        }
        const bool takesValue = name == "--scale" || name == "--scheme";
        const bool known = takesValue || name == "--help" || name == "-h" || name == "--version" ||
                           name == "--fullscreen" || name == "--mute" || name == "--measure" ||
                           name == "--no-measure";
        if (!known) {
            return fail(filled(t.unknownOption, {name}));
        }
        if (!takesValue && attached) {
            return fail(filled(t.takesNoValue, {name}));
        }
        std::string_view value;
        if (takesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return fail(filled(t.needsValue, {name}));
            }
        }

        if (name == "--help" || name == "-h") {
            out.action = CommandLine::Action::Show;
            out.text = usage + std::string(t.help);
            return out;
        }
        if (name == "--version") {
            out.action = CommandLine::Action::Show;
            out.text = "bodelab " + std::string(shell::ProgramVersion) + "\n";
            return out;
        }
        if (name == "--fullscreen") {
            out.options.fullScreen = true;
        } else if (name == "--mute") {
            out.options.mute = true;
        } else if (name == "--measure" || name == "--no-measure") {
            out.options.measure = name == "--measure";
        } else if (name == "--scale") {
            out.options.scale = scaleOf(value);
            if (!out.options.scale) {
                return fail(filled(t.badValue, {value, name, t.scaleRange}));
            }
        } else {
            out.options.scheme = schemeOf(value);
            if (!out.options.scheme) {
                return fail(filled(t.badValue, {value, name, t.schemeChoice}));
            }
        }
    }
    return out;
}

} // namespace app
