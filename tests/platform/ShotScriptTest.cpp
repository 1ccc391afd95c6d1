/*
 * Feeds script text to ShotScriptReader and checks the steps, their ticks and the errors that come
 * out. parseShotScript drains a reader into one ReadScript, whose steps, error and final clock the
 * tests then compare. The test of an endless line drives the reader itself, to see how many bytes
 * it took. Tables cover key names, lines that must be refused and the exact wording of messages.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shot/ShotScript.h"
#include "tests/platform/GeneratedText.h"

namespace {

using platform::KeyCode;
using Step = shot::ScriptStep;

// A whole script read through, as the render tool reads it step by step.
struct ReadScript {
    // Steps read before a bad line stay here beside the error, so a test checks `error` before it
    // relies on them.
    std::vector<Step> steps;
    std::optional<shot::ScriptError> error;
    std::int64_t endTick = 0;
};

ReadScript parseShotScript(const std::string& text) {
    std::istringstream in(text);
    shot::ShotScriptReader reader(in);
    ReadScript out;
    // next() comes back empty at the end of the script and at a bad line alike; only error(),
    // asked after the loop, tells the two apart.
    while (auto step = reader.next()) {
        out.steps.push_back(std::move(*step));
    }
    out.error = reader.error();
    out.endTick = reader.tick();
    return out;
}

// The test name is separate from the script name because names such as "ä" or "" are not valid for
// a test. No key means the name must be refused.
struct NameCase {
    std::string name;
    std::string scriptName;
    std::optional<KeyCode> key;
};

class ScriptKeyNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ScriptKeyNameTest, MapsToTheKeyCode) {
    EXPECT_EQ(shot::keyOfScriptName(GetParam().scriptName), GetParam().key);
}

// The codes of the function keys do not run on: F1 to F10 are 59 to 68, but F11 and F12 are 133
// and 134. "F" alone is the letter, while F0, F13 and F01 are no keys. "ä" has two bytes in UTF-8
// and becomes the single code page byte 0x84.
INSTANTIATE_TEST_SUITE_P(
    Names, ScriptKeyNameTest,
    testing::Values(
        NameCase{"Enter", "Enter", "\r"}, NameCase{"Backspace", "Backspace", "\b"},
        NameCase{"Escape", "Escape", "\x1b"}, NameCase{"Space", "Space", " "},
        NameCase{"Tab", "Tab", "\t"}, NameCase{"Up", "Up", platform::scanKey(72)},
        NameCase{"Down", "Down", platform::scanKey(80)},
        NameCase{"Left", "Left", platform::scanKey(75)},
        NameCase{"Right", "Right", platform::scanKey(77)},
        NameCase{"F1", "F1", platform::scanKey(59)}, NameCase{"F10", "F10", platform::scanKey(68)},
        NameCase{"F11", "F11", platform::scanKey(133)},
        NameCase{"F12", "F12", platform::scanKey(134)}, NameCase{"Letter", "j", "j"},
        NameCase{"CapitalF", "F", "F"}, NameCase{"Umlaut", "ä", "\x84"},
        NameCase{"F0", "F0", std::nullopt}, NameCase{"F13", "F13", std::nullopt},
        NameCase{"F01", "F01", std::nullopt}, NameCase{"TwoLetters", "ab", std::nullopt},
        NameCase{"NotInCodePage", "€", std::nullopt}, NameCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<NameCase>& paramInfo) { return paramInfo.param.name; });

TEST(ShotScript, LaysOutEveryCommandOnTheScriptClock) {
    const auto parsed = parseShotScript("# a comment\n"
                                        "\n"
                                        "  key Enter\r\n"
                                        "type a b\n"
                                        "   # indented comment\n"
                                        "wait 5\n"
                                        "shot one\n"
                                        "key F12\n"
                                        "shot two");
    ASSERT_FALSE(parsed.error);
    const auto& steps = parsed.steps;
    ASSERT_EQ(steps.size(), 7U);
    // Each press takes 10 ticks, so Enter at 0 puts the typed "a b" at 10, 20 and 30, its blank
    // being a key like the others. Comments and empty lines take no time.
    const std::vector<std::pair<std::int64_t, KeyCode>> presses = {
        {0, "\r"}, {10, "a"}, {20, " "}, {30, "b"}};
    for (std::size_t i = 0; i < presses.size(); ++i) {
        EXPECT_EQ(steps[i].kind, Step::Kind::Press) << i;
        EXPECT_EQ(steps[i].tick, presses[i].first) << i;
        EXPECT_EQ(steps[i].key, presses[i].second) << i;
    }
    EXPECT_EQ(steps[4].kind, Step::Kind::Shot);
    EXPECT_EQ(steps[4].shotName, "one");
    // The last typed key ends at 40 and the wait adds 5. The shot takes no time, so F12 falls on
    // 45 too and moves the second shot to 55.
    EXPECT_EQ(steps[4].tick, 45);
    EXPECT_EQ(steps[5].key, platform::scanKey(134));
    EXPECT_EQ(steps[5].tick, 45);
    EXPECT_EQ(steps[6].tick, 55);
    // Lines are counted from 1 with comments and empty ones included; the last is read although no
    // newline ends it.
    EXPECT_EQ(steps[6].line, 9);
    EXPECT_EQ(parsed.endTick, 55);
}

// Alt+G is the window's key: a picture request on the clock like a press, but no key code.
TEST(ShotScript, PictureKeyIsARequestOfItsOwnThatTakesAKeysTime) {
    const auto parsed = parseShotScript("key Alt+G\nkey g\n");
    ASSERT_FALSE(parsed.error);
    const auto& steps = parsed.steps;
    ASSERT_EQ(steps.size(), 2U);
    EXPECT_EQ(steps[0].kind, Step::Kind::Picture);
    EXPECT_EQ(steps[0].tick, 0);
    EXPECT_EQ(steps[1].kind, Step::Kind::Press);
    EXPECT_EQ(steps[1].tick, 10);
    // Alt is no general modifier: with another letter the name is unknown.
    EXPECT_TRUE(parseShotScript("key Alt+H\n").error);
}

TEST(ShotScript, TypeKeepsEveryBlankOfTheRestOfTheLine) {
    // Only the first blank separates the command from its text; the second one and the one at the
    // end are typed.
    const auto parsed = parseShotScript("type  x \n");
    ASSERT_FALSE(parsed.error);
    std::string typed;
    for (const Step& s : parsed.steps) {
        typed += s.key;
    }
    EXPECT_EQ(typed, " x ");
}

struct BadCase {
    const char* name;
    std::string script;
    int line = 0;
};

class BadScriptTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadScriptTest, IsRejectedNamingItsLine) {
    const auto parsed = parseShotScript(GetParam().script);
    // Stops the test here, as the next line reads through the optional.
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->line, GetParam().line) << parsed.error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadScriptTest,
    testing::Values(BadCase{"UnknownCommand", "key a\npress b\n", 2},
                    BadCase{"UnknownKey", "# x\n\nkey F13\n", 3},
                    BadCase{"KeyWithTwoNames", "key Enter Enter", 1},
                    BadCase{"KeyWithoutName", "key", 1},
                    BadCase{"WaitNotANumber", "wait 5\nwait x", 2},
                    BadCase{"WaitNegative", "wait -1", 1}, BadCase{"WaitFraction", "wait 1.5", 1},
                    BadCase{"ShotWithoutName", "shot", 1},
                    BadCase{"ShotIntoAnotherFolder", "shot ../menu", 1},
                    BadCase{"ShotOverTheToneLog", "shot tones", 1},
                    BadCase{"ShotTakenTwice", "shot a\nkey x\nshot a", 3},
                    BadCase{"TypeWithoutText", "type", 1},
                    BadCase{"TypeOfACharacterOutsideTheCodePage", "type 5€", 1},
                    BadCase{"TypeOfMalformedUtf8", "type ab\xC3(", 1},
                    BadCase{"TypeOfAControlCharacter", "type a\x01", 1},
                    BadCase{"LineTooLong", "wait 1\n" + std::string(70'000, '#'), 2},
                    BadCase{"MillionCharacterTypeLine", "type " + std::string(1'000'000, 'a'), 1},
                    BadCase{"ByteOrderMarkOnALaterLine", "wait 1\n\xEF\xBB\xBFwait 1", 2}),
    [](const testing::TestParamInfo<BadCase>& paramInfo) { return paramInfo.param.name; });

} // namespace

namespace {

TEST(ShotScript, ByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const auto parsed = parseShotScript("\xEF\xBB\xBFwait 3\nkey a\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.steps.size(), 1U);
    // Tick 3 shows that the wait behind the mark was carried out, not just passed over.
    EXPECT_EQ(parsed.steps[0].tick, 3);
}

TEST(ShotScript, LineOfExactlyTheLimitIsRead) {
    // The "#" and the rest make exactly the limit; the "\r\n" after it does not count towards it.
    // The key on the next line proves that reading goes on.
    const std::string comment = "#" + std::string(shot::ShotScriptReader::MaxLineBytes - 1, 'x');
    const auto parsed = parseShotScript(comment + "\r\nkey a");
    EXPECT_FALSE(parsed.error);
    EXPECT_EQ(parsed.steps.size(), 1U);
}

// A key name of 100 MB is refused after the line limit, without reading on.
TEST(ShotScript, EndlessLineIsRefusedAtTheLimit) {
    bool first = true;
    // Never returns false, so the line has no end: a reader that first collected the whole line
    // would not come back.
    bodelab_test::GeneratedText text([&first](std::string& piece) {
        piece = first ? "key " : std::string(4096, 'a');
        first = false;
        return true;
    });
    shot::ShotScriptReader reader(text.stream());
    EXPECT_FALSE(reader.next());
    ASSERT_TRUE(reader.error());
    EXPECT_EQ(reader.error()->line, 1);
    EXPECT_EQ(reader.error()->message, "longer than 65536 bytes");
    // Two bytes beyond the limit are allowed because a line of full length may still be followed
    // by "\r\n".
    EXPECT_LE(text.bytesRead(), shot::ShotScriptReader::MaxLineBytes + 2);
}

struct MessageCase {
    const char* name;
    std::string script;
    std::string message;
};

class ScriptMessage : public testing::TestWithParam<MessageCase> {};

// Messages quote the bad text with its control bytes and stray bytes escaped, cut short.
TEST_P(ScriptMessage, QuotesTheTextEscapedAndShort) {
    const auto parsed = parseShotScript(GetParam().script);
    ASSERT_TRUE(parsed.error);
    EXPECT_EQ(parsed.error->message, GetParam().message);
}

// The 60,000 letters are within the line limit, so the key lookup refuses them, and the message
// quotes 40 and adds "...". Valid UTF-8 such as "äö" is quoted as it is; control bytes and bytes
// that are not UTF-8 become \x and two hex digits. For typed text the message quotes only the
// character that cannot be typed.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptMessage,
    testing::Values(MessageCase{"NulInACommand", std::string("wa\0it 5", 8),
                                "unknown command 'wa\\x00it'"},
                    MessageCase{"EscapeAndBell", "key \x1b[1m\x07", "unknown key '\\x1B[1m\\x07'"},
                    MessageCase{"NotUtf8", "shot \xff\xfeme",
                                "bad shot name '\\xFF\\xFEme' (letters, "
                                "digits, '-', '_', '.'; not 'tones')"},
                    MessageCase{"UmlautsStay", "key äö", "unknown key 'äö'"},
                    MessageCase{"LongKeyName", "key " + std::string(60'000, 'q'),
                                "unknown key '" + std::string(40, 'q') + "...'"},
                    MessageCase{"TypedControlByte", "type ab\x7f", "cannot type '\\x7F'"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
