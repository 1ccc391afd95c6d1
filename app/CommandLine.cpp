/*
 * Turns the program's arguments into start options, a text to show or a fault, and picks German or
 * English for its messages. One option table drives both the parser and the help: the parser finds
 * a row by long name or letter, fetches a value if the row has a value word, and carries out the
 * row's effect. Rows that set something write into the one result being built up, and a fault or
 * an answer returns that result early with its text. Messages are patterns whose "%" places are
 * filled in order, so both languages must name their values in the same order.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "app/BoundedNumber.h"
#include "graphics/ShownText.h"
#include "shell/ProgramVersion.h"

namespace app {
namespace {

using shell::ColourScheme;

// Texts in both languages: German first, as Language counts.
using Both = std::array<std::string_view, 2>;

// The index into a Both: 0 for German, 1 for English. The order of the pairs in the option table
// rests on it.
std::size_t at(Language language) {
    return language == Language::German ? 0 : 1;
}

// A word --scheme takes and the scheme it selects. The comparison is exact: "C" or "ret" is
// refused, unlike shortened option names.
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

// One option: a row here is all it takes to add one.
struct Option {
    // Set calls the row's `set` and reading goes on. Help and Version end the reading with a text
    // and do not call `set`, so their rows may leave it null; a Set row must have one.
    enum class Effect { Set, Help, Version };
    std::string_view name; // after "--"
    char letter;           // after "-"; 0 for none
    // Also decides whether the parser fetches a value. It looks at the entry of the current
    // language, so a row must fill both entries or neither.
    Both value;            // what the help calls the value; empty for a switch
    Both help;             // lines after the first start under it
    // Goes into the brackets of the bad-value message. A switch leaves it empty, since its `set`
    // accepts whatever it is given.
    Both takes;            // what a bad value is told
    Effect effect = Effect::Set;
    // False when the value is not one the option takes.
    bool (*set)(StartOptions&, std::string_view value) = nullptr;
};

// (A plain array: a new row needs no count changed.)
constexpr Option Options[] = {
    {"fullscreen",
     0,
     {},
     {"im Vollbild starten", "start in full screen"},
     {},
     Option::Effect::Set,
     [](StartOptions& o, std::string_view) {
         // --fullscreen and --windowed write the same optional, so the later one overwrites the
         // earlier. Left unset, windowOptions decides from --scale and the remembered state.
         o.fullScreen = true;
         return true;
     }},
    {"windowed",
     0,
     {},
     {"im Fenster starten", "start in a window"},
     {},
     Option::Effect::Set,
     [](StartOptions& o, std::string_view) {
         o.fullScreen = false;
         return true;
     }},
    {"scale",
     0,
     {"N", "N"},
     {"ein Fenster N-mal so groß wie die Seite von 640 × 480\n"
      "Punkten (1 bis 8); ohne Platz dafür so groß, wie es passt",
      "a window N times the 640 x 480 page (1 to 8); as large\n"
      "as fits when the display has no room for it"},
     {"1 bis 8", "1 to 8"},
     Option::Effect::Set,
     [](StartOptions& o, std::string_view value) {
         // The optional is both the stored value and the verdict: "8" stores 8 and returns true,
         // "9" stores nothing and returns false, which ends the reading with a fault.
         o.scale = boundedInt(value, MinScale, MaxScale);
         return o.scale.has_value();
     }},
    {"scheme",
     0,
     {"TASTE", "KEY"},
     {"in den Farben starten, die TASTE im Farbmenü wählt:\n"
      "  c       weißer Hintergrund, sonst farbig (der Start)\n"
      "  f       schwarzer Hintergrund, sonst farbig\n"
      "  s       weißer Hintergrund, Schrift und Bilder schwarz\n"
      "  w       schwarzer Hintergrund, Schrift und Bilder weiß\n"
      "  return  volle Farben (im Farbmenü die Eingabetaste)",
      "start in the colours KEY selects in the colour menu:\n"
      "  c       white background, colours otherwise (usual)\n"
      "  f       black background, colours otherwise\n"
      "  s       white background, text and drawings black\n"
      "  w       black background, text and drawings white\n"
      "  return  full colours (Enter in the colour menu)"},
     {"c, f, s, w oder return", "c, f, s, w or return"},
     Option::Effect::Set,
     [](StartOptions& o, std::string_view value) {
         // `scheme` is touched on a match only; an unknown key falls through to false.
         for (const SchemeName& s : SchemeNames) {
             if (s.name == value) {
                 o.scheme = s.scheme;
                 return true;
             }
         }
         return false;
     }},
    {"mute",
     0,
     {},
     {"ohne Ton", "no sound"},
     {},
     Option::Effect::Set,
     [](StartOptions& o, std::string_view) {
         // A plain bool, unlike the other options: windowOptions passes it on with no remembered
         // value to weigh against it.
         o.mute = true;
         return true;
     }},
    {"measure",
     0,
     {},
     {"auf den Ergebnisseiten messen: Cursor mit Anzeige, Werte\n"
      "stufen, Kurven als CSV (gilt vor measure= in window.conf)",
      "measure on the result screens: a cursor with a readout,\n"
      "tuning, the curves as CSV (before measure= in window.conf)"},
     {},
     Option::Effect::Set,
     [](StartOptions& o, std::string_view) {
         o.measure = true;
         return true;
     }},
    {"no-measure",
     0,
     {},
     {"nicht messen, auch bei measure=yes in window.conf",
      "no measuring, also with measure=yes in window.conf"},
     {},
     Option::Effect::Set,
     [](StartOptions& o, std::string_view) {
         // An explicit false, not an emptied optional: measuringWanted must be able to tell "do
         // not measure" from "not said", where the settings file would decide.
         o.measure = false;
         return true;
     }},
    {"help",
     'h',
     {},
     {"diese Hilfe zeigen und beenden", "show this help and exit"},
     {},
     Option::Effect::Help},
    {"version",
     0,
     {},
     {"Version und Lizenz zeigen und beenden", "show the version and licence and exit"},
     {},
     Option::Effect::Version},
};

// The texts of one language.
struct Texts {
    // Heads the help and also follows the fault line when the arguments are refused.
    std::string_view usage;
    std::string_view about;   // between the usage line and the options
    std::string_view details; // after the options
    std::string_view reportAt;
    std::string_view homePage;
    std::string_view licence; // the lines after the copyright
    std::string_view tryHelp;
    // From here on the texts are single lines without a newline; whoever uses them adds it.
    std::string_view unknownOption;
    std::string_view ambiguousOption;
    std::string_view unexpectedArgument;
    std::string_view needsValue;
    std::string_view takesNoValue;
    // The places are, in order, the value as typed, the option with its dashes, and what it takes:
    // "bad value '9' for --scale (1 to 8)".
    std::string_view badValue; // "VALUE" and "OPTION" are filled in
    std::string_view noDisplay;
    std::string_view scaleDoesNotFit;
};

// The members are filled by position and all have the same type, so two swapped texts would still
// compile. A new text needs the same place here, in English and in Texts.
constexpr Texts German = {
    "Aufruf: bodelab [OPTION]...",
    R"(Durchlasskurven (Bodediagramme) von RC-, RL- und LC-Hoch- und Tiefpässen
und vom Wienglied, ein Lehrprogramm der Elektrotechnik.
)",
    R"(
Ohne --fullscreen, --windowed und --scale öffnet das Fenster, wie es zuletzt
war: Größe und Vollbild merkt sich das Programm in
$XDG_CONFIG_HOME/bodelab/window.conf (ohne XDG_CONFIG_HOME in
~/.config/bodelab/window.conf). Die Befehlszeile gilt vor dieser Datei:
--scale N startet im Fenster, außer zusammen mit --fullscreen; von
--fullscreen und --windowed gilt die zuletzt genannte.

Im Fenster schaltet Alt+Enter das Vollbild ein und aus; Alt+G speichert die
Seite, wie sie zu sehen ist, als GRAB_01.png, GRAB_02.png, ... im aktuellen
Verzeichnis.

Beim Messen (nach dem Bodediagramm): links/rechts, Bild auf/ab, Pos1/Ende
bewegen den Cursor; Tab wählt den Wert, auf/ab stuft ihn (E12, U1 in 1 V),
Rück nimmt die Werte des Dialogs zurück; e speichert die Kurven als
GRAB_01.csv, ... bei den Bildern; Enter oder Esc beendet.
)",
    "Fehler melden: ",
    "Homepage von bodelab: ",
    "Lizenz: MIT (Expat) <https://opensource.org/licenses/MIT>\n"
    "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n",
    "Mehr mit 'bodelab --help'.",
    "unbekannte Option '%'",
    "Option '%' ist mehrdeutig: %",
    "unerwartetes Argument '%'",
    "% braucht einen Wert",
    "% nimmt keinen Wert",
    "ungültiger Wert '%' für % (%)",
    "keine Anzeige, auf der sich ein Fenster öffnen lässt (ist DISPLAY gesetzt?)",
    "--scale % passt nicht auf den Bildschirm; das Fenster öffnet mit --scale %",
};

constexpr Texts English = {
    "Usage: bodelab [OPTION]...",
    R"(Frequency responses (Bode plots) of RC, RL and LC high- and low-pass filters
and of the Wien network: a German teaching program in electrical engineering.
)",
    R"(
Without --fullscreen, --windowed and --scale the window opens as it was left:
its size and full-screen state are remembered in
$XDG_CONFIG_HOME/bodelab/window.conf (without XDG_CONFIG_HOME in
~/.config/bodelab/window.conf). The command line comes before that file:
--scale N starts in a window unless --fullscreen is given too; of --fullscreen
and --windowed the last one given counts.

In the window Alt+Enter toggles full screen; Alt+G saves the page as shown as
GRAB_01.png, GRAB_02.png, ... in the current directory.

Measuring (after the Bode plot): Left/Right, Page Up/Down, Home/End move the
cursor; Tab chooses a value, Up/Down step it (E12, U1 by 1 V), Backspace goes
back to the dialog's values; e saves the curves as GRAB_01.csv, ... beside
the pictures; Enter or Escape leaves.
)",
    "Report problems at: ",
    "bodelab home page: ",
    "Licence: MIT (Expat) <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n",
    "Try 'bodelab --help'.",
    "unknown option '%'",
    "option '%' is ambiguous: %",
    "unexpected argument '%'",
    "% needs a value",
    "% takes no value",
    "bad value '%' for % (%)",
    "no display to open a window on (is DISPLAY set?)",
    "--scale % does not fit the display; the window opens at --scale %",
};

// Both results are constants that live as long as the program, so a caller may keep the reference.
const Texts& textsOf(Language language) {
    return language == Language::German ? German : English;
}

// The pattern with each "%" replaced by the next of `values`.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // The values may view temporary strings made in the call: those live until the full expression
    // ends, and the result holds its own copy.
    std::string out;
    auto value = values.begin();
    for (const char c : pattern) {
        // The pattern alone is scanned, so a "%" inside a value is copied as it is and uses up no
        // further value. Once the values run out, a "%" in the pattern stays as written.
        if (c == '%' && value != values.end()) {
            out += *value++;
        } else {
            out += c;
        }
    }
    return out;
}

// Where the help text of every option starts.
constexpr std::size_t HelpColumn = 22;

// Joins the usage, the introduction, one block per option row, the details and the two addresses.
// `lang` must be the index of the language `t` is in, or the help mixes both.
std::string helpText(const Texts& t, std::size_t lang) {
    std::string out = std::string(t.usage) + "\n" + std::string(t.about) + "\n";
    for (const Option& o : Options) {
        // Both beginnings are eight characters wide, "  -h, --" as well as "      --", so the long
        // names line up.
        std::string head = o.letter != 0 ? std::string("  -") + o.letter + ", --" : "      --";
        head += o.name;
        if (!o.value[lang].empty()) {
            head += " ";
            head += o.value[lang];
        }
        // Pads to the help column but leaves at least two blanks. "      --scale N" is 15 long, so
        // max(17, 22) gives 22; a head longer than 20 would push its first help line to the right.
        // The size is in bytes, which equals columns for the ASCII names and value words in the
        // table.
        head.resize(std::max(head.size() + 2, HelpColumn), ' ');
        out += head;
        for (const char c : o.help[lang]) {
            out += c;
            // The table holds the help without its margin; each line after the first gets it here.
            // A newline at the end of a row's help would leave a line of blanks.
            if (c == '\n') {
                out.append(HelpColumn, ' ');
            }
        }
        out += '\n';
    }
    return out + std::string(t.details) + "\n" + std::string(t.reportAt) +
           std::string(shell::ProgramBugReports) + "\n" + std::string(t.homePage) +
           std::string(shell::ProgramHomePage) + "\n";
}

// The option a long name names: itself, or the one option it is the start of.
struct LongName {
    // Null both for an unknown and for an ambiguous name; `candidates` tells the two apart.
    const Option* option = nullptr;
    std::string candidates; // more than one started so
};

// One pass looks for the exact name and for names that start so. "sca" fits scale alone and finds
// it; "sc" fits scale and scheme, so the option is null and the candidates read "'--scale',
// '--scheme'".
LongName longOption(std::string_view name) {
    LongName found;
    int starts = 0;
    for (const Option& o : Options) {
        // An exact name wins at once and drops candidates gathered before it, so one option may be
        // named like the start of another.
        if (o.name == name) {
            return LongName{&o, {}};
        }
        // The empty text starts every name. Without this test "--=x" would be called ambiguous
        // with the whole table as candidates; so it is unknown.
        if (!name.empty() && o.name.starts_with(name)) {
            found.candidates += (starts++ == 0 ? "'--" : ", '--") + std::string(o.name) + "'";
            found.option = &o;
        }
    }
    if (starts > 1) {
        // `option` holds the last match, which means something only if it was the sole one.
        found.option = nullptr;
    } else {
        // A single match needs no list, and for no match the list must be empty: parseCommandLine
        // takes that as "unknown".
        found.candidates.clear();
    }
    return found;
}

// Null when no row has the letter. Case counts, so "-H" is unknown although "-h" is help.
const Option* shortOption(char letter) {
    for (const Option& o : Options) {
        if (o.letter == letter) {
            return &o;
        }
    }
    return nullptr;
}

} // namespace

Language languageOf(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // The first variable with any text settles the answer, even if it names neither language:
        // LC_ALL=C gives English although LANG is de_DE.
        if (value != nullptr && *value != '\0') {
            const std::string_view v(value);
            // "de" must be the whole language code, so a longer code that merely begins with it is
            // not German. v[2] is read only when the text has a third character.
            return v.starts_with("de") &&
                           (v.size() == 2 || v[2] == '_' || v[2] == '.' || v[2] == '@')
                       ? Language::German
                       : Language::English;
        }
    }
    return Language::English;
}

CommandLine parseCommandLine(std::span<const std::string_view> args, Language language) {
    const Texts& t = textsOf(language);
    const std::size_t lang = at(language);
    CommandLine out;
    // Hands back a copy of `out`, which the caller returns at once. Options applied before the
    // fault are still in it, but the action is no longer Run.
    const auto fail = [&](const std::string& fault) {
        out.action = CommandLine::Action::Fail;
        out.text = "bodelab: " + fault + "\n" + std::string(t.usage) + "\n" +
                   std::string(t.tryHelp) + "\n";
        return out;
    };
    // What the user typed goes through shownText before a message quotes it; names from the option
    // table go in directly.
    const auto shown = [](std::string_view text) { return graphics::shownText(text); };
    // Applies one option; a fault or an answer ends the reading.
    const auto apply = [&](const Option& o, std::string_view value) -> std::optional<CommandLine> {
        switch (o.effect) {
        // The order of the arguments decides: "--help --foo" shows the help, "--foo --help"
        // reports the unknown option.
        case Option::Effect::Help:
            out.action = CommandLine::Action::Show;
            out.text = helpText(t, lang);
            return out;
        case Option::Effect::Version:
            out.action = CommandLine::Action::Show;
            out.text = "bodelab " + std::string(shell::ProgramVersion) +
                       "\nCopyright (C) 2026 The bodelab developers\n" + std::string(t.licence);
            return out;
        case Option::Effect::Set:
            if (!o.set(out.options, value)) {
                return fail(
                    filled(t.badValue, {shown(value), "--" + std::string(o.name), o.takes[lang]}));
            }
            return std::nullopt;
        }
        // All three effects return above; this gives the lambda a result on every path.
        return std::nullopt;
    };

    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // The program takes no plain arguments, so anything after "--" is refused, and so are an
        // empty argument and a lone "-". The size is tested before front(), which needs at least
        // one character.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-') {
            return fail(filled(t.unexpectedArgument, {shown(arg)}));
        }
        // Must come before the long options, since "--" begins like one and would be looked up
        // under an empty name.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg.starts_with("--")) {
            const std::string_view body = arg.substr(2);
            // The first "=" splits, so "--scale=2=3" has the value "2=3". Without one, `equals` is
            // npos and substr takes the whole body as the name.
            const std::size_t equals = body.find('=');
            const std::string_view name = body.substr(0, equals);
            const LongName found = longOption(name);
            if (found.option == nullptr) {
                const std::string asWritten = "--" + shown(name);
                return fail(found.candidates.empty()
                                ? filled(t.unknownOption, {asWritten})
                                : filled(t.ambiguousOption, {asWritten, found.candidates}));
            }
            const Option& o = *found.option;
            // From here messages give the full name, not the shortened one typed: "--sca" without
            // a value is told "--scale needs a value".
            const std::string full = "--" + std::string(o.name);
            std::string_view value;
            if (o.value[lang].empty()) {
                // The "=" itself is the fault, even with nothing after it: "--mute=" is refused
                // too.
                if (equals != std::string_view::npos) {
                    return fail(filled(t.takesNoValue, {full}));
                }
            } else if (equals != std::string_view::npos) {
                // "--scale=" gives an empty value, which boundedInt refuses; the next argument is
                // not taken in its place.
                value = body.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is the value whatever it looks like: in "--scale --mute" the
                // value is "--mute", and it is refused as a bad one. Advancing `i` keeps the loop
                // from reading it again as an option.
                value = args[++i];
            } else {
                return fail(filled(t.needsValue, {full}));
            }
            // Nothing means the option was applied and reading goes on; otherwise the answer is
            // the finished result.
            if (auto answer = apply(o, value)) {
                return *answer;
            }
            continue;
        }
        // One or more letters after one dash; one that takes a value takes the rest, or the next
        // argument.
        for (std::size_t at = 1; at < arg.size(); ++at) {
            // Here `at` is the position in `arg` and hides the function of that name; use `lang`
            // for the index of the language.
            const Option* o = shortOption(arg[at]);
            if (o == nullptr) {
                // Names the one letter at fault, not the whole argument: "-xh" reports "-x".
                return fail(filled(t.unknownOption, {"-" + shown(arg.substr(at, 1))}));
            }
            std::string_view value;
            if (!o->value[lang].empty()) {
                if (at + 1 < arg.size()) {
                    value = arg.substr(at + 1);
                } else if (i + 1 < args.size()) {
                    value = args[++i];
                } else {
                    return fail(filled(t.needsValue, {std::string("-") + o->letter}));
                }
                // The value has used up this argument, so its characters must not be read as
                // further letters.
                at = arg.size();
            }
            if (auto answer = apply(*o, value)) {
                return *answer;
            }
        }
    }
    // No fault and no answer, or no arguments at all: the action is still Run.
    return out;
}

std::string noDisplayText(Language language, std::string_view detail) {
    std::string line(textsOf(language).noDisplay);
    // Without a detail the colon is left out as well. The line has no newline at its end.
    if (!detail.empty()) {
        line += ": ";
        line += detail;
    }
    return line;
}

// The numbers fill the pattern in this order: 8 and 2 give "--scale 8 does not fit the display;
// the window opens at --scale 2".
std::string scaleDoesNotFitText(Language language, int asked, int opened) {
    return filled(textsOf(language).scaleDoesNotFit,
                  {std::to_string(asked), std::to_string(opened)});
}

} // namespace app
