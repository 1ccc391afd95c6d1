/*
 * Checks the question that key 0 opens from the menu: how it is drawn, which signals it plays and
 * what each answer leads to. A run is judged by whether the program ended, by the tones it played
 * and by its shots. Three tones mean that only the opening signal sounded, six that the closing
 * one followed, so the count also tells whether an answer was taken as a yes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/shell/ShellScenario.h"

namespace {

using shelltest::hasLine;
using shelltest::runProgram;
using shelltest::shotNamed;

using Tones = std::vector<std::pair<int, int>>; // frequency, duration

// Closing reverses the pitches of Opening but not the durations: in both, the last tone is the
// long one with 5 ticks.
const Tones Opening = {{698, 3}, {440, 3}, {1046, 5}};
const Tones Closing = {{1046, 3}, {440, 3}, {698, 5}};

// The start ticks are dropped, so a comparison covers pitch, length and order but not the moment a
// tone began.
Tones tonesOf(const shot::ShotResult& run) {
    Tones t;
    for (const auto& tone : run.tones) {
        t.emplace_back(tone.frequencyHz, tone.durationTicks);
    }
    return t;
}

// The two flags are separate because x, Space and F7 end the program without the closing signal.
// Only n and N lead back to the menu.
struct AnswerCase {
    const char* name;
    const char* key;
    bool ends;
    bool closingSignal;
};

class ExitAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(ExitAnswer, EndsWithItsSignalOrReturnsToTheMenu) {
    const AnswerCase& c = GetParam();
    const auto run = runProgram(std::string("wait 10\nkey 0\nwait 30\nkey ") + c.key +
                                "\nwait 30\nshot after\n");
    EXPECT_EQ(run.programEnded, c.ends);
    Tones expected = Opening;
    if (c.closingSignal) {
        expected.insert(expected.end(), Closing.begin(), Closing.end());
    }
    EXPECT_EQ(tonesOf(run), expected);
    if (!c.ends) {
        const shot::Shot& after = shotNamed(run, "after");
        // Searching backwards from position 0 can match only at the very start, so the title must
        // be the first line of the log.
        EXPECT_NE(after.textLogText().rfind("text 3 35 4 31 1 ", 0), std::string::npos)
            << "the whole menu is drawn anew";
        EXPECT_EQ(after.textLogText().find("Wollen Sie"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitAnswer,
                         testing::Values(AnswerCase{"j", "j", true, true},
                                         AnswerCase{"CapitalJ", "J", true, true},
                                         AnswerCase{"EnterLikeJ", "Enter", true, true},
                                         AnswerCase{"n", "n", false, false},
                                         AnswerCase{"CapitalN", "N", false, false},
                                         AnswerCase{"LetterSilent", "x", true, false},
                                         AnswerCase{"BlankSilent", "Space", true, false},
                                         AnswerCase{"UntrappedF7Silent", "F7", true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ExitQuestion, IsDrawnWithItsEnterArrowWhileTheOpeningSignalPlays) {
    const auto run = runProgram("wait 10\nkey 0\nwait 5\nshot question\n");
    const shot::Shot& q = shotNamed(run, "question");
    for (const char* line : {
             R"(text 443 425 4 31 1 "•")",
             R"(text 440 429 4 31 1 "─")",
             R"(text 439 435 4 31 1 "┘")",
             R"(text 440 560 4 31 0 "?")",
         }) {
        EXPECT_TRUE(hasLine(q, line)) << line;
    }
    // The opening signal lasts 3 + 3 + 5 = 11 ticks, and the shot is taken 5 ticks after the key.
    ASSERT_EQ(run.tones.size(), 3U);
    EXPECT_LT(run.tones.front().tick, q.tick);
}

TEST(ExitQuestion, KeyPressedAtOnceIsReadAfterTheQuestionAndTheOpeningSignal) {
    // No wait separates the two keys, so j is already pending while the question opens. Six tones
    // show that it neither cut the opening signal short nor got lost.
    const auto run = runProgram("wait 10\nkey 0\nkey j\nwait 30\n");
    EXPECT_TRUE(run.programEnded);
    EXPECT_EQ(tonesOf(run).size(), 6U);
}

TEST(ExitQuestion, InformationScreenClearsTheQuestionWhileThePromptGoesOnBlinking) {
    const auto run =
        runProgram("wait 10\nkey 0\nwait 30\nkey F11\nwait 5\nkey a\nwait 20\nshot after\nwait 4\n"
                   "shot after-later\nkey j\nwait 30\n");
    const shot::Shot& after = shotNamed(run, "after");
    // The area ends at x 549, short of the prompt at x 560, so the blinking mark is not counted as
    // leftover text.
    EXPECT_EQ(shelltest::pixelsNotOf(after, 1, 343, 549, 462, 15), 0) << "question text gone";
    EXPECT_TRUE(shelltest::blinksAfter(after, shotNamed(run, "after-later"),
                                       R"(text 466 5 6 31 0 "-> Weiter mit beliebiger Taste !")",
                                       R"(text 440 560 4 31 0 "?")", R"(text 440 560 4 31 0 "¿")"))
        << "the prompt goes on blinking";
    EXPECT_TRUE(run.programEnded) << "the question still takes its answer";
    EXPECT_EQ(tonesOf(run).size(), 6U);
}

} // namespace
