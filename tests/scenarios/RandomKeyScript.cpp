#include "tests/scenarios/RandomKeyScript.h"

#include <array>
#include <optional>

#include "shot/ShotScript.h"

namespace scenarios {
namespace {

using Names = std::span<const std::string_view>;

// The script as the render tool reads it, counting the keys it presses.
class Script {
  public:
    void key(std::string_view name) {
        text_ += "key " + std::string(name) + '\n';
        ++keys_;
    }
    void type(std::string_view text) {
        if (text.empty()) {
            return;
        }
        text_ += "type " + std::string(text) + '\n';
        for (char c : text) {
            keys_ += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0; // UTF-8 leads
        }
    }
    void wait(std::size_t ticks) { text_ += "wait " + std::to_string(ticks) + '\n'; }
    // A line input: the text, then Enter.
    void line(std::string_view text) {
        type(text);
        key("Enter");
    }
    int keys() const { return keys_; }
    // Where an opening has reached its screen; the first mark counts.
    void arrived() {
        if (!arrival_) {
            arrival_ = text_.size();
        }
    }
    // The script up to the first arrival, or all of it so far.
    std::string untilArrival() const { return text_.substr(0, arrival_.value_or(text_.size())); }
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
    int keys_ = 0;
    std::optional<std::size_t> arrival_;
};

constexpr std::string_view MenuKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
constexpr std::string_view ModeKeys[] = {"f", "c", "r", "l", "j", "n",
                                         "F", "C", "R", "L", "J", "N"};
constexpr std::string_view Digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::string_view NumberSigns[] = {".", ",", "-", "+", "E", "e", "D", "\""};
constexpr std::string_view PrefixKeys[] = {"k", "M", "u", "n", "p", "m", "K", "N", "U"};
constexpr std::string_view EnterKey[] = {"Enter"};
constexpr std::string_view EditKeys[] = {"Backspace", "Escape"};
constexpr std::string_view CursorKeys[] = {"Left",   "Right",    "Up",   "Down", "Tab",
                                           "PageUp", "PageDown", "Home", "End"};
constexpr std::string_view FunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                             "F7", "F8", "F9", "F10", "F11", "F12"};
constexpr std::string_view Blanks[] = {"Space"};
// Typed as code page 437 bytes (ä is 132).
constexpr std::string_view Umlauts[] = {"ä", "ö", "ü", "ß", "µ", "Ä", "Ö", "Ü", "Ω", "²"};
// Typed values at the edges of single precision, and texts that are no number.
constexpr std::string_view Overflows[] = {"1E38",  "1E39",   "-1E39",  "99999999999",
                                          "1D38",  "1E+38",  "3.4E38", "1E99999999999",
                                          "-1E30", "  -1E30"};
constexpr std::string_view Underflows[] = {"1E-45", "1e-39", "1E-7999",
                                           "0.000000000000000000000000000001"};
constexpr std::string_view NotNumbers[] = {"0",     "abc",    "-0", ".",   "-",    "E5",
                                           "1.2.3", "\"12\"", "\"", "1,5", "   7", "-5"};

enum class Kind { Key, Type, DigitRun, ShortWait, LongWait };

struct KeyGroup {
    int weight;
    Kind kind;
    Names names;
};

constexpr std::array<KeyGroup, 17> Groups = {{
    {8, Kind::Key, MenuKeys},
    {8, Kind::Key, ModeKeys},
    {14, Kind::Key, Digits},
    {5, Kind::Key, NumberSigns},
    {8, Kind::Key, PrefixKeys},
    {12, Kind::Key, EnterKey},
    {4, Kind::Key, EditKeys},
    {3, Kind::Key, CursorKeys},
    {4, Kind::Key, FunctionKeys},
    {2, Kind::Key, Blanks},
    {3, Kind::Key, Umlauts},
    {2, Kind::Type, Overflows},
    {1, Kind::Type, Underflows},
    {2, Kind::Type, NotNumbers},
    {2, Kind::DigitRun, {}},
    {6, Kind::ShortWait, {}},
    {1, Kind::LongWait, {}}, // a whole result screen, an abandon message
}};

int totalWeight() {
    int sum = 0;
    for (const KeyGroup& g : Groups) {
        sum += g.weight;
    }
    return sum;
}

// Up to 40 digits, sometimes with a point and an exponent; now and then more than the 255
// characters a line input takes.
std::string digitRun(Dice& dice) {
    std::string text;
    const std::size_t length = dice.percent(3) ? 250 + dice.below(20) : 1 + dice.below(40);
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>('0' + dice.below(10));
        if (dice.percent(3)) {
            text += '.';
        }
    }
    if (dice.percent(30)) {
        text += dice.percent(50) ? "E-" : "E";
        text += std::to_string(dice.below(120));
    }
    return text;
}

void randomStep(Dice& dice, Script& s) {
    std::size_t roll = dice.below(static_cast<std::size_t>(totalWeight()));
    for (const KeyGroup& g : Groups) {
        const auto weight = static_cast<std::size_t>(g.weight);
        if (roll >= weight) {
            roll -= weight;
            continue;
        }
        switch (g.kind) {
        case Kind::Key:
            s.key(dice.pick(g.names));
            return;
        case Kind::Type:
            s.type(dice.pick(g.names));
            return;
        case Kind::DigitRun:
            s.type(digitRun(dice));
            return;
        case Kind::ShortWait:
            s.wait(dice.below(40));
            return;
        case Kind::LongWait:
            s.wait(100 + dice.below(400));
            return;
        }
    }
}

// --- Openings ---

// German users type decimal commas; upper-case and unlisted prefixes are asked for again.
constexpr std::string_view UsualNumbers[] = {"1",   "4.7", "10",   "100", "22",  "330",
                                             "0.5", ".47", "1000", "4,7", "1,5", "0,47"};
constexpr std::string_view Prefixes[] = {"k", "M", "u", "n", "p", "m", "",   "K",
                                         "x", "ä", "µ", "N", "U", "P", "k ", "Ω"};
constexpr std::string_view ConfirmKeys[] = {"j", "j", "j", "n", "x"};

// Mostly a usual value, now and then one of the hard ones, seldom nothing (which abandons).
std::string_view number(Dice& dice) {
    if (dice.percent(5)) {
        return "";
    }
    if (dice.percent(70)) {
        return dice.pick(Names(UsualNumbers));
    }
    constexpr std::array<Names, 3> Hard = {Overflows, Underflows, NotNumbers};
    return dice.pick(dice.pick(std::span<const Names>(Hard)));
}

// A refused prefix is asked for again: now and then a second one follows at once.
void entry(Dice& dice, Script& s) {
    constexpr std::string_view Listed[] = {"k", "n", "m", "u", ""};
    s.line(number(dice));
    s.line(dice.pick(Names(Prefixes)));
    if (dice.percent(30)) {
        s.line(dice.pick(Names(Listed)));
    }
}

// U1, "Recht so", the result screen and the key that leaves it.
void finish(Dice& dice, Script& s) {
    s.line(dice.percent(80) ? dice.pick(Names(UsualNumbers)) : number(dice));
    s.wait(20);
    s.key(dice.pick(Names(ConfirmKeys)));
    s.wait(30 + dice.below(200));
    s.key("x");
    s.wait(30);
}

void firstOrderDialog(Dice& dice, Script& s) {
    constexpr std::string_view Kinds[] = {"1", "2", "3", "4"};
    const std::string_view kind = dice.pick(Names(Kinds));
    s.key(kind);
    s.wait(20);
    if (dice.percent(20)) {
        s.key(dice.pick(Names(ModeKeys))); // perhaps no mode of this dialog: ignored
    }
    constexpr std::string_view RcModes[] = {"f", "c", "r"};
    constexpr std::string_view RlModes[] = {"f", "l", "r"};
    s.key(dice.pick(kind <= "2" ? Names(RcModes) : Names(RlModes)));
    entry(dice, s);
    entry(dice, s);
    finish(dice, s);
}

void lcValues(Dice& dice, Script& s) {
    s.key(dice.percent(50) ? "5" : "6");
    s.wait(20);
    constexpr std::string_view Modes[] = {"f", "l", "c"};
    s.key(dice.pick(Names(Modes)));
    entry(dice, s);
    entry(dice, s);
}

void lcDialog(Dice& dice, Script& s) {
    lcValues(dice, s);
    if (dice.percent(50)) {
        s.key("Enter"); // the ideal damping resistor
    } else {
        entry(dice, s);
    }
    finish(dice, s);
}

void lcDampingResistor(Dice& dice, Script& s) {
    // Over-damped ones too, whose crossing lies below the scan's start or off the diagram.
    constexpr std::string_view Extremes[] = {"1E-30", "0.001", "1E-45", "1E30", "99999999999",
                                             "1E38",  "1E39",  "0.1",   "2",    "2,5",
                                             "1,5",   "100",   "0,9"};
    constexpr std::string_view RvPrefixes[] = {"", "k", "M", "K"};
    constexpr std::string_view Answers[] = {"j", "n", "x"};
    s.key(dice.percent(50) ? "5" : "6");
    s.wait(20);
    s.key("f");
    s.line("100");
    s.line("n");
    s.line("10");
    s.line("m");
    s.line(dice.pick(Names(Extremes)));
    s.line(dice.pick(Names(RvPrefixes)));
    s.wait(20);
    s.key(dice.pick(Names(Answers))); // "Rv kleiner wählen ?" if it is asked
    s.wait(10);
    finish(dice, s);
}

void exitQuestion(Dice& dice, Script& s) {
    s.key(dice.percent(50) ? "0" : "Enter");
    s.wait(20);
    s.key(dice.percent(90) ? "n" : "x");
    s.wait(20);
}

void colourMenu(Dice& dice, Script& s) {
    constexpr std::string_view Keys[] = {"Enter", "c", "f", "s", "w", "C", "x", "ä"};
    s.key(dice.percent(50) ? "f" : "F");
    s.wait(20);
    s.key(dice.pick(Names(Keys)));
    s.wait(20);
}

// The eleven section keys with now and then a typed entry of all five values, the usual and the
// hard ones, with and without a unit letter.
void wienSection(Dice& dice, Script& s) {
    constexpr std::string_view SectionKeys[] = {"F1",  "F2", "F3",   "F4",   "F5",   "F6",
                                                "F10", "Up", "Down", "Left", "Right"};
    constexpr std::string_view UnitLetters[] = {"u", "n", "", "U", " "};
    s.key("7");
    s.wait(20);
    s.arrived();
    for (std::size_t n = 3 + dice.below(40); n > 0; --n) {
        const std::string_view key = dice.pick(Names(SectionKeys));
        s.key(key);
        if (key == "F10" && dice.percent(60)) {
            for (int value = 0; value < 5; ++value) {
                std::string text(number(dice));
                if (value == 1 || value == 3) {
                    text += dice.pick(Names(UnitLetters));
                }
                s.line(text);
            }
        }
        s.wait(dice.below(8));
    }
    if (dice.percent(80)) {
        s.key("Enter");
        s.wait(20);
        s.key("x");
        s.wait(30);
    }
}

void explanations(Dice& dice, Script& s) {
    constexpr std::string_view Screens[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F11", "F12"};
    constexpr std::string_view During[] = {"F1",  "F2", "F3",   "F4", "F5", "F6",    "F11",
                                           "F12", "Up", "Down", "F7", "x",  "Enter", "1"};
    s.key(dice.pick(Names(Screens)));
    for (std::size_t n = dice.below(5); n > 0; --n) {
        s.wait(dice.below(30));
        s.key(dice.pick(Names(During)));
    }
    s.wait(20);
}

} // namespace

const char* openingName(Opening o) {
    switch (o) {
    case Opening::None:
        return "random keys only";
    case Opening::FirstOrderDialog:
        return "RC/RL dialog";
    case Opening::LcDialog:
        return "LC dialog";
    case Opening::LcDampingResistor:
        return "LC damping resistor";
    case Opening::ExitQuestion:
        return "exit question";
    case Opening::ColourMenu:
        return "colour menu";
    case Opening::WienSection:
        return "Wien section";
    case Opening::Explanations:
        return "explanations";
    }
    return "?";
}

namespace {

void open(Opening o, Dice& dice, Script& s) {
    switch (o) {
    case Opening::None:
        for (std::size_t n = 5 + dice.below(40); n > 0; --n) {
            randomStep(dice, s);
        }
        return;
    case Opening::FirstOrderDialog:
        firstOrderDialog(dice, s);
        return;
    case Opening::LcDialog:
        lcDialog(dice, s);
        return;
    case Opening::LcDampingResistor:
        lcDampingResistor(dice, s);
        return;
    case Opening::ExitQuestion:
        exitQuestion(dice, s);
        return;
    case Opening::ColourMenu:
        colourMenu(dice, s);
        return;
    case Opening::WienSection:
        wienSection(dice, s);
        return;
    case Opening::Explanations:
        explanations(dice, s);
        return;
    }
}

} // namespace

RandomRun randomRun(std::uint32_t seed, int keyCount) {
    RandomRun run;
    run.opening = static_cast<Opening>(seed % OpeningCount);
    Dice dice(seed);
    Script s;
    s.wait(40); // the menu is drawn
    open(run.opening, dice, s);
    s.arrived();
    run.openingScript = s.untilArrival();
    // Stretches of random keys with openings between them: wherever the keys left the program,
    // the next opening may find the menu again and lead deep once more.
    while (s.keys() < keyCount) {
        open(dice.percent(50) ? Opening::None : static_cast<Opening>(dice.below(OpeningCount)),
             dice, s);
    }
    run.keys = s.keys();
    run.script = s.take();
    // A run passes some tens of thousands of check points, most of them in its waits.
    constexpr std::string_view DrawingKeys[] = {"F1",   "F2",   "F3",  "F4",  "F5",
                                                "F6",   "F10",  "F11", "F12", "Up",
                                                "Down", "Left", "x",   "0",   "Enter"};
    for (std::size_t n = dice.below(12); n > 0; --n) {
        const auto checkPoint = static_cast<std::int64_t>(1 + dice.below(150'000));
        run.drawingPresses.push_back(
            {checkPoint, *shot::keyOfScriptName(dice.pick(Names(DrawingKeys)))});
    }
    return run;
}

} // namespace scenarios
