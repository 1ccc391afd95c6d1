/*
 * Checks the command line from argument list to outcome: the options read, the text to print and
 * the exit status, plus the choice of language from locale variables. One table covers the English
 * parsing rules; each row names the expected action, and that action decides which further fields
 * of the row are compared. Helper functions build the expected options, starting from defaults so
 * that a row states just what its arguments change. Printed text is split into lines before it is
 * compared, which also checks that it ends with a line end. Later tests cover help, version,
 * German wording and locales.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "shell/ProgramVersion.h"

namespace {

using app::CommandLine;
using app::Language;
using shell::ColourScheme;
using Action = CommandLine::Action;

// One row of the table. The argument views point at string literals, so they stay valid for the
// whole run, and the two defaulted members let a row leave out what its action does not use.
struct Case {
    const char* name;
    std::vector<std::string_view> args;
    // Selects the branch of checks in the test. For Show, neither of the two members below is
    // read.
    Action action;
    // Run: the options read. Fail: the first line said, then the usage line.
    app::StartOptions options = {};
    // Written without its line end, since linesOf strips it before the comparison.
    std::string firstLine = {};
};

// Expected options with one field set and the rest at their defaults, so a row such as `--scheme
// c` also fails if the parser touches another field.
app::StartOptions scheme(ColourScheme s) {
    app::StartOptions o;
    o.scheme = s;
    return o;
}

app::StartOptions scale(int n) {
    app::StartOptions o;
    o.scale = n;
    return o;
}

// Matches the row that gives `--scale 3` and `--scheme=w`. The measure field stays at its default
// because that row has no measuring option.
app::StartOptions all() {
    app::StartOptions o;
    o.fullScreen = true;
    o.mute = true;
    o.scale = 3;
    o.scheme = ColourScheme::BlackMono;
    return o;
}

// A false set here differs from leaving the field alone: unset lets remembered settings decide,
// while false overrides them.
app::StartOptions measure(bool on) {
    app::StartOptions o;
    o.measure = on;
    return o;
}

// `--windowed` is expected as fullScreen(false), not as an unset field, so that it can override a
// remembered full screen.
app::StartOptions fullScreen(bool on) {
    app::StartOptions o;
    o.fullScreen = on;
    return o;
}

// Arguments are read left to right and the first fault or help request ends the reading: `--help
// --frob` shows the help, `--frob --help` fails. An option that needs a value takes the next
// argument whatever it looks like, so `--scheme --mute` is a bad scheme rather than a scheme
// without a value. Repeating an option is no fault; the later one counts. When a shortened switch
// is misused, the message gives its full name: `--mu=yes` is reported as `--mute`. New rows need a
// distinct name, as that identifies them in a failure.
const std::vector<Case> Cases = {
    {"nothing", {}, Action::Run},
    {"every option", {"--fullscreen", "--mute", "--scale", "3", "--scheme=w"}, Action::Run, all()},
    {"scale after =", {"--scale=8"}, Action::Run, scale(8)},
    {"last one counts", {"--scale", "2", "--scale", "1"}, Action::Run, scale(1)},
    {"windowed", {"--windowed"}, Action::Run, fullScreen(false)},
    {"the later of full screen and windowed",
     {"--windowed", "--fullscreen"},
     Action::Run,
     fullScreen(true)},
    {"scheme c", {"--scheme", "c"}, Action::Run, scheme(ColourScheme::WhiteBackground)},
    {"scheme f", {"--scheme", "f"}, Action::Run, scheme(ColourScheme::BlackBackground)},
    {"scheme s", {"--scheme", "s"}, Action::Run, scheme(ColourScheme::WhiteMono)},
    {"scheme w", {"--scheme", "w"}, Action::Run, scheme(ColourScheme::BlackMono)},
    {"scheme return", {"--scheme", "return"}, Action::Run, scheme(ColourScheme::FullColour)},
    {"a value that looks like an option",
     {"--scheme", "--mute"},
     Action::Fail,
     {},
     "bodelab: bad value '--mute' for --scheme (c, f, s, w or return)"},
    // Shortened as getopt_long takes them: unique starts, the whole name always.
    {"shortened",
     {"--full", "--sca=2", "--sch", "f", "--mu"},
     Action::Run,
     [] {
         // The starts used here are long enough to be unique: `--sca` and `--sch` part at the
         // third letter of scale and scheme, and `--mu` is already distinct from `--measure`.
         app::StartOptions o;
         o.fullScreen = true;
         o.scale = 2;
         o.scheme = ColourScheme::BlackBackground;
         o.mute = true;
         return o;
     }()},
    {"shortened to one letter", {"--w"}, Action::Run, fullScreen(false)},
    {"ambiguous",
     {"--s", "2"},
     Action::Fail,
     {},
     "bodelab: option '--s' is ambiguous: '--scale', '--scheme'"},
    {"ambiguous between two switches",
     {"--m"},
     Action::Fail,
     {},
     "bodelab: option '--m' is ambiguous: '--mute', '--measure'"},
    {"measuring", {"--measure"}, Action::Run, measure(true)},
    {"measuring, the later one counts", {"--measure", "--no-measure"}, Action::Run, measure(false)},
    {"measuring shortened", {"--me"}, Action::Run, measure(true)},
    {"measuring takes no value",
     {"--measure=yes"},
     Action::Fail,
     {},
     "bodelab: --measure takes no value"},
    {"longer than the name", {"--mutes"}, Action::Fail, {}, "bodelab: unknown option '--mutes'"},
    {"options end at --",
     {"--mute", "--", "--help"},
     Action::Fail,
     {},
     "bodelab: unexpected argument '--help'"},
    {"-- alone", {"--"}, Action::Run},
    {"help before a fault", {"--help", "--frob"}, Action::Show},
    {"short help", {"-h"}, Action::Show},
    {"shortened help", {"--he"}, Action::Show},
    {"short help among letters", {"-hx"}, Action::Show},
    {"unknown letter", {"-x"}, Action::Fail, {}, "bodelab: unknown option '-x'"},
    {"unknown option", {"--frob"}, Action::Fail, {}, "bodelab: unknown option '--frob'"},
    {"unknown option with a value",
     {"--frob=1"},
     Action::Fail,
     {},
     "bodelab: unknown option '--frob'"},
    {"fault before help",
     {"--frob", "--help"},
     Action::Fail,
     {},
     "bodelab: unknown option '--frob'"},
    {"a single dash", {"-"}, Action::Fail, {}, "bodelab: unexpected argument '-'"},
    {"an argument", {"plot"}, Action::Fail, {}, "bodelab: unexpected argument 'plot'"},
    {"terminal escapes stay text",
     {"--\x1b[2J\xff"},
     Action::Fail,
     {},
     "bodelab: unknown option '--\\x1B[2J\\xFF'"},
    {"a long argument is cut",
     {std::string_view("pppppppppppppppppppppppppppppppppppppppppppppppppp")},
     Action::Fail,
     {},
     "bodelab: unexpected argument 'pppppppppppppppppppppppppppppppppppppppp...'"},
    {"scale without its value", {"--scale"}, Action::Fail, {}, "bodelab: --scale needs a value"},
    {"scale zero",
     {"--scale", "0"},
     Action::Fail,
     {},
     "bodelab: bad value '0' for --scale (1 to 8)"},
    {"scale nine", {"--scale=9"}, Action::Fail, {}, "bodelab: bad value '9' for --scale (1 to 8)"},
    {"scale empty", {"--scale="}, Action::Fail, {}, "bodelab: bad value '' for --scale (1 to 8)"},
    {"scale not a number",
     {"--scale", "2x"},
     Action::Fail,
     {},
     "bodelab: bad value '2x' for --scale (1 to 8)"},
    {"scale with a sign",
     {"--scale", "+2"},
     Action::Fail,
     {},
     "bodelab: bad value '+2' for --scale (1 to 8)"},
    {"scale negative",
     {"--scale", "-2"},
     Action::Fail,
     {},
     "bodelab: bad value '-2' for --scale (1 to 8)"},
    {"scheme in capitals",
     {"--scheme", "C"},
     Action::Fail,
     {},
     "bodelab: bad value 'C' for --scheme (c, f, s, w or return)"},
    {"scheme without its value", {"--scheme"}, Action::Fail, {}, "bodelab: --scheme needs a value"},
    {"a switch with a value", {"--mute=yes"}, Action::Fail, {}, "bodelab: --mute takes no value"},
    {"a shortened switch with a value",
     {"--mu=yes"},
     Action::Fail,
     {},
     "bodelab: --mute takes no value"},
};

// Splits at line ends and drops them: "a\nb\n" gives "a" and "b". An empty text gives no lines and
// passes the check at the end, so callers that index the result must check its size or use at().
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // After the last line end, from equals the size of the text; find accepts that position and
    // returns npos, which ends the loop.
    for (std::size_t eol = text.find('\n'); eol != std::string::npos; eol = text.find('\n', from)) {
        lines.push_back(text.substr(from, eol - from));
        from = eol + 1;
    }
    // Text after the last line end would make from smaller than the size. The failure is recorded,
    // but the function still returns the complete lines without that rest.
    EXPECT_EQ(from, text.size()) << "the text ends with a line end";
    return lines;
}

// Counts code points rather than bytes, because German text has letters of two bytes in UTF-8 that
// fill one column.
std::size_t charactersOf(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) {
        // Continuation bytes have the form 10xxxxxx and are skipped. For "ü", the bytes C3 BC, the
        // mask gives C0 and 80, so the letter counts once.
        n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return n;
}

// The English usage line, which opens the help and comes second after a fault.
constexpr std::string_view UsageLine = "Usage: bodelab [OPTION]...";

TEST(CommandLine, ReadsGoodOptionsAndNamesTheFirstBadOneWithTheUsage) {
    for (const Case& c : Cases) {
        const CommandLine read = app::parseCommandLine(c.args, Language::English);
        // Stops the whole table at the first wrong action, since the checks below would then
        // compare members that the result was not meant to fill. The text is printed because it
        // usually tells which fault was found.
        ASSERT_EQ(read.action, c.action) << c.name << ": " << read.text;
        switch (c.action) {
        case Action::Run:
            // All five fields are compared in every Run row, including those the arguments do not
            // mention, so a side effect on another option shows up.
            EXPECT_EQ(read.options.fullScreen, c.options.fullScreen) << c.name;
            EXPECT_EQ(read.options.mute, c.options.mute) << c.name;
            EXPECT_EQ(read.options.scale, c.options.scale) << c.name;
            EXPECT_EQ(read.options.scheme, c.options.scheme) << c.name;
            EXPECT_EQ(read.options.measure, c.options.measure) << c.name;
            EXPECT_EQ(read.exitStatus(), 0) << c.name;
            break;
        case Action::Show:
            // at() throws on an empty result and so fails the test, where an index would read past
            // the end.
            EXPECT_EQ(linesOf(read.text).at(0), UsageLine) << c.name;
            EXPECT_EQ(read.exitStatus(), 0) << c.name;
            break;
        case Action::Fail:
            // The whole vector is compared, so a missing or additional line fails as well as a
            // wrong one: the fault, the usage, then the hint to the help.
            EXPECT_EQ(linesOf(read.text),
                      (std::vector<std::string>{c.firstLine, std::string(UsageLine),
                                                "Try 'bodelab --help'."}))
                << c.name;
            // A faulty command line exits with 2, while Run and Show give 0.
            EXPECT_EQ(read.exitStatus(), 2) << c.name;
            break;
        }
    }
}

// The help names every option in both languages, fits a terminal of 80 columns, and ends with
// where to report problems and the home page.
TEST(CommandLine, HelpInBothLanguages) {
    const std::vector<std::string_view> help = {"--help"};
    struct Expected {
        Language language;
        const char* description;
        const char* reportAt;
        const char* homePage;
    };
    // The description and the last two lines differ by language and prove that the requested one
    // was used; the option names below are the same in both.
    for (const Expected& e : {Expected{Language::German, "im Vollbild starten",
                                       "Fehler melden: ", "Homepage von bodelab: "},
                              Expected{Language::English, "start in full screen",
                                       "Report problems at: ", "bodelab home page: "}}) {
        const std::string text = app::parseCommandLine(help, e.language).text;
        for (const char* option :
             {"-h, --help", "--fullscreen", "--windowed", "--scale N", "--scheme", "--mute",
              "--measure", "--no-measure", "GRAB_01.csv", "--version", "Alt+G"}) {
            EXPECT_NE(text.find(option), std::string::npos) << option;
        }
        EXPECT_NE(text.find(e.description), std::string::npos);
        const std::vector<std::string> lines = linesOf(text);
        for (const std::string& line : lines) {
            // Measured in characters, because a German line that fits 80 columns can be longer
            // than 80 bytes.
            EXPECT_LE(charactersOf(line), 80U) << line;
        }
        // Must stop the test here: with fewer than two lines, the unsigned subtraction below would
        // wrap round and index far outside the vector.
        ASSERT_GE(lines.size(), 2U);
        EXPECT_EQ(lines[lines.size() - 2], e.reportAt + std::string(shell::ProgramBugReports));
        EXPECT_EQ(lines.back(), e.homePage + std::string(shell::ProgramHomePage));
    }
}

TEST(CommandLine, SpeaksGermanWhenTheLocaleIsGerman) {
    const std::vector<std::string_view> bad = {"--scale", "0"};
    // All three lines are translated, while the program name, the option and the rejected value
    // stay as they are.
    EXPECT_EQ(
        linesOf(app::parseCommandLine(bad, Language::German).text),
        (std::vector<std::string>{"bodelab: ungültiger Wert '0' für --scale (1 bis 8)",
                                  "Aufruf: bodelab [OPTION]...", "Mehr mit 'bodelab --help'."}));
    EXPECT_EQ(app::noDisplayText(Language::German, ""),
              "keine Anzeige, auf der sich ein Fenster öffnen lässt (ist DISPLAY gesetzt?)");
    // The reason passed in follows the translated sentence after a colon and is not translated
    // itself.
    EXPECT_EQ(app::noDisplayText(Language::English, "x11 not available"),
              "no display to open a window on (is DISPLAY set?): x11 not available");
    // The scale asked for comes first and the one used second: 3 was wanted, 2 fits. Swapped
    // arguments would still compile, as both are numbers.
    EXPECT_EQ(app::scaleDoesNotFitText(Language::English, 3, 2),
              "--scale 3 does not fit the display; the window opens at --scale 2");
}

TEST(CommandLine, VersionIsTheReleaseWithCopyrightAndLicence) {
    // The version is requested after an ordinary option, so the result must turn from running to
    // showing although `--mute` was read first.
    const std::vector<std::string_view> args = {"--mute", "--version"};
    for (const Language language : {Language::German, Language::English}) {
        const CommandLine read = app::parseCommandLine(args, language);
        EXPECT_EQ(read.action, Action::Show);
        const std::vector<std::string> lines = linesOf(read.text);
        // Guards the indexing below; both languages must give the same number of lines.
        ASSERT_EQ(lines.size(), 5U);
        EXPECT_EQ(lines[0], "bodelab " + std::string(shell::ProgramVersion));
        EXPECT_EQ(lines[1], "Copyright (C) 2026 The bodelab developers");
        // Searched for the licence name alone, since the rest of this line is not fixed here for
        // either language.
        EXPECT_NE(lines[2].find("MIT (Expat)"), std::string::npos);
    }
    // The warranty sentence is compared outside the loop because its expected wording is English.
    EXPECT_EQ(linesOf(app::parseCommandLine(args, Language::English).text).back(),
              "There is NO WARRANTY, to the extent permitted by law.");
}

TEST(CommandLine, LanguageFollowsTheFirstLocaleVariableThatIsSet) {
    struct LocaleCase {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    };
    // The variables are ranked LC_ALL, LC_MESSAGES, LANG: a "C" in the first gives English
    // although LANG is German, and a German LC_MESSAGES beats an English LANG. German needs the
    // language code "de" by itself or followed by a country, so "dev" stays English.
    const LocaleCase cases[] = {
        {nullptr, nullptr, nullptr, Language::English},
        {nullptr, nullptr, "de_DE.UTF-8", Language::German},
        {nullptr, nullptr, "de", Language::German},
        {nullptr, nullptr, "de_AT@euro", Language::German},
        {nullptr, nullptr, "en_GB.UTF-8", Language::English},
        {nullptr, nullptr, "C", Language::English},
        {nullptr, nullptr, "dev", Language::English},
        {"", "", "de_CH.UTF-8", Language::German},
        {"C", nullptr, "de_DE.UTF-8", Language::English},
        {nullptr, "de_DE.UTF-8", "en_US.UTF-8", Language::German},
    };
    for (const LocaleCase& c : cases) {
        // The rows have no name, so a failure prints the three variables instead, with "-" for one
        // that is null.
        EXPECT_EQ(app::languageOf(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

} // namespace
