/*
 * Plays key scripts through the program and compares the names of the key sets it put up, in
 * order, with an expected list. A visit pairs one script with its list; the names come from the
 * run's backend and are thinned out by a helper before the comparison. The expected lists thus
 * show the changes from one set to another, not how often a set was named.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/shell/ShellScenario.h"

namespace {

// The sets the run named, without the empty set between two waits.
std::vector<std::string> setsNamed(const shot::ShotResult& run) {
    std::vector<std::string> sets;
    for (const std::string& name : run.backend->keyBars()) {
        // The comparison is with the last name kept, not the last one seen, so an empty name does
        // not separate two equal ones: "menu", "", "menu", "exit" gives "menu", "exit".
        if (!name.empty() && (sets.empty() || sets.back() != name)) {
            sets.push_back(name);
        }
    }
    return sets;
}

struct Visit {
    std::string_view name;
    std::string_view script;
    std::vector<std::string> sets;
};

// Each waiting screen names its own keys, and a screen opened over another (a key-trap handler)
// gives the one below its keys back.
TEST(ShownKeySets, EachWaitingScreenNamesItsKeysAndTheScreenBelowGetsItsOwnBack) {
    // The exit question shows the pattern: "0" brings "exit", F11 over it "any-key", "x" closes
    // that and "exit" must come back, then "n" leads to "menu".
    const std::vector<Visit> visits = {
        {"RcLowPassToItsResult",
         "wait 40\nkey 1\nwait 20\nkey f\nwait 10\ntype 1\nkey Enter\nkey k\nkey Enter\ntype "
         "100\nkey Enter\nkey n\nkey Enter\ntype 10\nkey Enter\nwait 20\nkey j\nwait 40\nkey "
         "Space\nwait 40\n",
         {"menu", "mode-rc", "number", "prefix-r", "number", "prefix-c", "number", "yes-no",
          "result", "menu"}},
        {"RlModePrompt",
         "wait 40\nkey 3\nwait 20\nkey Enter\nwait 20\n",
         {"menu", "mode-rl", "menu"}},
        {"LcModePromptAndItsPrefixOfL",
         "wait 40\nkey 5\nwait 20\nkey c\nwait 10\ntype 1\nkey Enter\nkey m\nkey Enter\nwait 20\n",
         {"menu", "mode-lc", "number", "prefix-l-lc", "number"}},
        {"ExplanationOverTheMenu",
         "wait 40\nkey F1\nwait 20\nkey Enter\nwait 20\n",
         {"menu", "back", "menu"}},
        {"InformationOverTheExitQuestion",
         "wait 40\nkey 0\nwait 20\nkey F11\nwait 20\nkey x\nwait 20\nkey n\nwait 40\n",
         {"menu", "exit", "any-key", "exit", "menu"}},
        {"ColourMenu", "wait 40\nkey f\nwait 20\nkey c\nwait 40\n", {"menu", "colours", "menu"}},
        {"WienSectionAndItsEntry",
         "wait 40\nkey 7\nwait 40\nkey Up\nwait 20\nkey F10\nwait 20\nkey Enter\nwait 20\nkey "
         "Enter\nwait 40\nkey Enter\nwait 40\n",
         {"menu", "wien", "wien-entry", "wien", "any-key", "menu"}},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(std::string(v.name));
        // An EXPECT, so a visit that differs does not keep the later ones from running; the trace
        // above names the visit in the failure.
        EXPECT_EQ(setsNamed(shelltest::runProgram(v.script)), v.sets);
    }
}

} // namespace
