#include <gtest/gtest.h>

#include <string>

#include "platform/Keys.h"
#include "tests/shell/ShellScenario.h"

// The explanations as key-trap handlers over the main menu (white-background scheme: the panel
// is attribute 15, text 8).
namespace {

using shelltest::findLine;
using shelltest::hasLine;
using shelltest::logLines;
using shelltest::pixelsNotOf;
using shelltest::runProgram;
using shelltest::shotNamed;

const std::string ZeroChoice = R"(print 5 32 8 " 0 ")";
constexpr const char* ExplainPrompt = R"(text 466 10 6 31 1 "zurück mit RETURN")";
constexpr const char* InfoPrompt = R"(text 466 5 6 31 0 "-> Weiter mit beliebiger Taste !")";

bool panelBlank(const shot::Shot& shot) {
    return pixelsNotOf(shot, 1, 344, 638, 462, 15) == 0;
}

// Index of the last line that starts with `prefix`; -1 when there is none.
int lastLineStarting(const shot::Shot& shot, std::string_view prefix) {
    const auto lines = logLines(shot);
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
        if (lines[static_cast<std::size_t>(i)].starts_with(prefix)) {
            return i;
        }
    }
    return -1;
}

struct NestingCase {
    const char* name;
    const char* first;
    const char* second;
    const char* secondShows; // a line of the second screen's text log
    const char* firstPrompt; // the first screen's line in the bottom bar
};

class NestedScreens : public testing::TestWithParam<NestingCase> {};

TEST_P(NestedScreens, SecondReturnsIntoTheFirstsWaitAndTwoKeysLeaveTheMenuAsItWas) {
    const NestingCase& c = GetParam();
    const auto run = runProgram(std::string("wait 40\nshot before\nkey ") + c.first +
                                "\nwait 40\nshot first\nkey " + c.second +
                                "\nwait 40\nshot second\nkey a\nwait 30\nshot between\nkey b\n" +
                                "wait 30\nshot after\n");
    const shot::Shot& second = shotNamed(run, "second");
    const int secondAt = findLine(second, c.secondShows);
    EXPECT_GE(secondAt, 0);

    // The first screen, waiting under the second, is drawn again when that one has ended, and
    // waits on with its own prompt in the bar.
    const shot::Shot& between = shotNamed(run, "between");
    const shot::Shot& first = shotNamed(run, "first");
    EXPECT_FALSE(panelBlank(between));
    int differing = 0;
    for (int y = 344; y <= 462; ++y) {
        for (int x = 1; x <= 638; ++x) {
            differing += first.attribute(x, y) != between.attribute(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "the first screen as it was";
    EXPECT_TRUE(hasLine(between, c.firstPrompt));
    EXPECT_LT(lastLineStarting(between, "print 5 33 "), findLine(between, c.firstPrompt))
        << "the first screen still waits: the menu's prompt has not come back";

    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_GT(lastLineStarting(after, "print 5 33 8 "), findLine(after, c.secondShows))
        << "the menu's prompt blinks on in colour slot 4";
    EXPECT_EQ(shelltest::differingPixelsOutsideCell(shotNamed(run, "before"), after, 5, 33), 0)
        << "the menu above the panel untouched, the panel and the bottom bar clean";
    EXPECT_FALSE(hasLine(after, ZeroChoice)) << "the two keys were the screens'";
    EXPECT_TRUE(run.tones.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Explain, NestedScreens,
    testing::Values(
        NestingCase{"ExplanationOverExplanation", "F1", "F3", R"(print 23 2 9 "3")", ExplainPrompt},
        NestingCase{
            "InformationOverExplanation", "F5", "F11",
            R"(text 441 5 8 35 1 "  Lizenz: MIT (siehe LICENSE) - Nutzung, Änderung und Weitergabe sind erlaubt.")",
            ExplainPrompt},
        NestingCase{"ExplanationOverInformation", "F12", "F6", R"(print 23 2 9 "6")", InfoPrompt}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Explanation, ItsOwnKeyWhileShownOpensItOnceMoreAfterItReturns) {
    const auto run = runProgram("wait 40\nkey F2\nwait 40\nshot first\nkey F2\nkey F2\nwait 20\n"
                                "key a\nwait 30\nshot again\nkey b\nwait 30\nshot after\n");
    const shot::Shot& first = shotNamed(run, "first");
    const shot::Shot& again = shotNamed(run, "again");
    EXPECT_FALSE(panelBlank(again));
    int differing = 0;
    for (int y = 344; y <= 462; ++y) {
        for (int x = 1; x <= 638; ++x) {
            differing += first.attribute(x, y) != again.attribute(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0) << "the same screen again";
    EXPECT_TRUE(panelBlank(shotNamed(run, "after"))) << "two presses while shown make one more";
    EXPECT_FALSE(hasLine(shotNamed(run, "after"), ZeroChoice));
}

struct WaitKeyCase {
    const char* name;
    const char* key;
    bool endsTheWait;
};

class KeysDuringTheWait : public testing::TestWithParam<WaitKeyCase> {};

TEST_P(KeysDuringTheWait, OnlyKeysThatReachTheKeyboardEndIt) {
    const WaitKeyCase& c = GetParam();
    const auto run = runProgram(std::string("wait 40\nkey F4\nwait 40\nkey ") + c.key +
                                "\nwait 30\nshot after\n");
    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_EQ(panelBlank(after), c.endsTheWait);
    EXPECT_FALSE(hasLine(after, ZeroChoice)) << "the menu never sees the key";
}

// Up and Down are trapped by the menu and swallowed; F7 is not trapped and is an ordinary key.
INSTANTIATE_TEST_SUITE_P(Explain, KeysDuringTheWait,
                         testing::Values(WaitKeyCase{"Up", "Up", false},
                                         WaitKeyCase{"Down", "Down", false},
                                         WaitKeyCase{"UntrappedF7", "F7", true},
                                         WaitKeyCase{"Enter", "Enter", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Explanation, KeyPressedWhileItIsDrawnEndsTheWaitAfterTheFirstPromptCycle) {
    // F1 late in the menu's drawing; the "x" comes while the explanation is drawn, before its
    // prompt has read a key. The prompt's cycle is two waits of 5 ticks.
    const std::int64_t late = runProgram("").checkPoints - 8;
    const auto run = runProgram("wait 6\nshot during\nwait 8\nshot after\n",
                                {{late, platform::key::function(1)}, {late + 50, "x"}});
    const shot::Shot& during = shotNamed(run, "during");
    EXPECT_TRUE(hasLine(during, R"(text 466 10 6 31 1 "zurück mit RETURN")"));
    EXPECT_FALSE(panelBlank(during));

    const shot::Shot& after = shotNamed(run, "after");
    EXPECT_TRUE(panelBlank(after));
    // The menu goes on drawing in the colour it had chosen: the digit stays on its filled box.
    EXPECT_GT(findLine(after, R"(print 17 79 9 "6")"), findLine(after, R"(print 23 2 9 "1")"))
        << "the menu's last number box is drawn after the explanation";
    EXPECT_GT(shelltest::pixelsOf(after, 624, 256, 631, 271, 9), 10) << "the digit 6";
    EXPECT_FALSE(hasLine(after, ZeroChoice)) << "the explanation took the key";
}

TEST(Explanation, TheKeyAfterItIsTakenAsAMenuChoice) {
    const auto run = runProgram("wait 40\nkey F1\nwait 40\nkey a\nwait 20\nkey 2\nwait 30\n"
                                "shot after\n");
    EXPECT_TRUE(hasLine(shotNamed(run, "after"), R"(print 5 32 8 " 2 ")"));
    // Choice 2 opened its dialog.
    EXPECT_TRUE(hasLine(shotNamed(run, "after"), R"(print 10 33 8 "RC - Hochpass")"));
}

} // namespace
