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

struct Case {
    const char* name;
    std::vector<std::string_view> args;
    Action action;
    // Run: the options read. Fail: the first line said, then the usage line.
    app::StartOptions options = {};
    std::string firstLine = {};
};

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

app::StartOptions measure(bool on) {
    app::StartOptions o;
    o.measure = on;
    return o;
}

app::StartOptions all() {
    app::StartOptions o;
    o.fullScreen = true;
    o.mute = true;
    o.scale = 3;
    o.scheme = ColourScheme::BlackMono;
    return o;
}

const std::vector<Case> Cases = {
    {"nothing", {}, Action::Run},
    {"every option", {"--fullscreen", "--mute", "--scale", "3", "--scheme=w"}, Action::Run, all()},
    {"scale after =", {"--scale=8"}, Action::Run, scale(8)},
    {"last one counts", {"--scale", "2", "--scale", "1"}, Action::Run, scale(1)},
    {"scheme c", {"--scheme", "c"}, Action::Run, scheme(ColourScheme::WhiteBackground)},
    {"scheme f", {"--scheme", "f"}, Action::Run, scheme(ColourScheme::BlackBackground)},
    {"scheme s", {"--scheme", "s"}, Action::Run, scheme(ColourScheme::WhiteMono)},
    {"scheme w", {"--scheme", "w"}, Action::Run, scheme(ColourScheme::BlackMono)},
    {"scheme return", {"--scheme", "return"}, Action::Run, scheme(ColourScheme::FullColour)},
    {"help before a fault", {"--help", "--frob"}, Action::Show},
    {"short help", {"-h"}, Action::Show},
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
    {"a single dash", {"-"}, Action::Fail, {}, "bodelab: unknown option '-'"},
    {"an argument", {"plot"}, Action::Fail, {}, "bodelab: unexpected argument 'plot'"},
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
    {"measuring", {"--measure"}, Action::Run, measure(true)},
    {"measuring, the last one counts", {"--measure", "--no-measure"}, Action::Run, measure(false)},
    {"measuring takes no value",
     {"--measure=yes"},
     Action::Fail,
     {},
     "bodelab: --measure takes no value"},
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t eol = text.find('\n'); eol != std::string::npos; eol = text.find('\n', from)) {
        lines.push_back(text.substr(from, eol - from));
        from = eol + 1;
    }
    EXPECT_EQ(from, text.size()) << "the text ends with a line end";
    return lines;
}

constexpr std::string_view UsageLine =
    "Usage: bodelab [--fullscreen] [--scale N] [--scheme c|f|s|w|return] [--mute] [--measure]";

TEST(CommandLine, ReadsGoodOptionsAndNamesTheFirstBadOneWithTheUsage) {
    for (const Case& c : Cases) {
        const CommandLine read = app::parseCommandLine(c.args, Language::English);
        ASSERT_EQ(read.action, c.action) << c.name << ": " << read.text;
        switch (c.action) {
        case Action::Run:
            EXPECT_EQ(read.options.fullScreen, c.options.fullScreen) << c.name;
            EXPECT_EQ(read.options.mute, c.options.mute) << c.name;
            EXPECT_EQ(read.options.scale, c.options.scale) << c.name;
            EXPECT_EQ(read.options.scheme, c.options.scheme) << c.name;
            EXPECT_EQ(read.options.measure, c.options.measure) << c.name;
            EXPECT_EQ(read.exitStatus(), 0) << c.name;
            break;
        case Action::Show:
            EXPECT_EQ(linesOf(read.text).at(0), UsageLine) << c.name;
            EXPECT_EQ(read.exitStatus(), 0) << c.name;
            break;
        case Action::Fail:
            EXPECT_EQ(linesOf(read.text),
                      (std::vector<std::string>{c.firstLine, std::string(UsageLine)}))
                << c.name;
            EXPECT_EQ(read.exitStatus(), 2) << c.name;
            break;
        }
    }
}

TEST(CommandLine, SpeaksGermanWhenTheLocaleIsGerman) {
    const std::vector<std::string_view> bad = {"--scale", "0"};
    EXPECT_EQ(linesOf(app::parseCommandLine(bad, Language::German).text),
              (std::vector<std::string>{
                  "bodelab: ungültiger Wert '0' für --scale (1 bis 8)",
                  "Aufruf: bodelab [--fullscreen] [--scale N] [--scheme c|f|s|w|return] [--mute] "
                  "[--measure]"}));
    const std::vector<std::string_view> help = {"--help"};
    const std::string german = app::parseCommandLine(help, Language::German).text;
    const std::string english = app::parseCommandLine(help, Language::English).text;
    for (const char* option : {"--fullscreen", "--scale N", "--scheme", "--mute", "--measure",
                               "--no-measure", "GRAB_01.csv", "--version", "Alt+G"}) {
        EXPECT_NE(german.find(option), std::string::npos) << option;
        EXPECT_NE(english.find(option), std::string::npos) << option;
    }
    EXPECT_NE(german.find("im Vollbild starten"), std::string::npos);
    EXPECT_NE(english.find("start in full screen"), std::string::npos);
}

TEST(CommandLine, VersionIsTheRelease) {
    const std::vector<std::string_view> args = {"--mute", "--version"};
    const CommandLine read = app::parseCommandLine(args, Language::German);
    EXPECT_EQ(read.action, Action::Show);
    EXPECT_EQ(read.text, "bodelab " + std::string(shell::ProgramVersion) + "\n");
}

TEST(CommandLine, LanguageFollowsTheFirstLocaleVariableThatIsSet) {
    struct LocaleCase {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    };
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
        EXPECT_EQ(app::languageOf(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

} // namespace
