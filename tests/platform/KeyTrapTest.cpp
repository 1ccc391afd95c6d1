/*
 * Runs small programs against scripted key presses and checks the order in which trap handlers and
 * ordinary key reads happen. The script or a numbered check point presses a key; the trap table
 * then decides whether it goes to a handler, waits, is swallowed or lands in the key buffer.
 * Handlers and readUntil write to one shared log, so its sequence is the result that is compared.
 * Further tests cover handlers left by an exception during a DRAW string, and saving and restoring
 * the trap table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/KeyTraps.h"
#include "shot/ShotRun.h"
#include "tests/platform/TestPrograms.h"

namespace {

using bodelab_test::Log;
using bodelab_test::pollForKey;
using bodelab_test::readUntil;
using platform::KeyTraps;
using platform::TrapKey;

struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    std::string script;
    std::vector<shot::CheckPointPress> checkPointPresses;
    std::function<void(state::Program&, Log&)> program;
    Log expected;
};

// The log is held by reference and the entry by value: the handler outlives this call, so the log
// must live until the run is over.
std::function<void()> logs(Log& log, std::string entry) {
    return [&log, entry] { log.push_back(entry); };
}

const std::vector<Case>& cases() {
    // Built once, on first use. The programs capture nothing and get the log of the current run as
    // an argument, so no case can see another's entries.
    static const std::vector<Case> all = {
        {"PendingEventWaitsForItsHandler",
         "key F1\nwait 60",
         {},
         [](state::Program& p, Log& log) {
             // Trapping is on but there is no handler yet. The press is neither lost nor readable
             // as a key: it stays pending until setKeyHandler supplies the handler, hence
             // \"install\" before \"F1\".
             p.machine.enableKeyTrap(TrapKey::F1);
             readUntil(p, log, 30);
             log.push_back("install");
             p.machine.setKeyHandler(TrapKey::F1, logs(log, "F1"));
             readUntil(p, log, 60);
         },
         {"install", "F1"}},
        {"DisableDiscardsThePendingEvent",
         "key F1\nwait 30\nkey F1\nwait 20",
         {},
         [](state::Program& p, Log& log) {
             p.machine.enableKeyTrap(TrapKey::F1);
             readUntil(p, log, 20);
             // The first press falls before this call and is dropped with it. Had it been kept,
             // the handler installed next would run for it as well and the log would hold F1
             // twice.
             p.machine.disableKeyTrap(TrapKey::F1);
             p.machine.setKeyHandler(TrapKey::F1, logs(log, "F1"));
             p.machine.enableKeyTrap(TrapKey::F1);
             readUntil(p, log, 60);
         },
         {"F1"}},
        {"OwnKeyIsRememberedOnceWhileItsHandlerRuns",
         "key F1\nkey F1\nkey F1\nwait 100",
         {},
         [](state::Program& p, Log& log) {
             p.machine.setKeyHandler(TrapKey::F1, [&p, &log] {
                 log.push_back("F1 start");
                 // The wait keeps the handler busy while the other two presses arrive. They are
                 // remembered as one event, so three presses give two runs, and the second starts
                 // after the first has ended.
                 p.machine.delay(2.0);
                 log.push_back("F1 end");
             });
             p.machine.enableKeyTrap(TrapKey::F1);
             readUntil(p, log, 120);
         },
         {"F1 start", "F1 end", "F1 start", "F1 end"}},
        {"AnotherKeyInterruptsAHandlerWhoseWaitGoesOn",
         "key F1\nkey F2\nkey x\nwait 20",
         {},
         [](state::Program& p, Log& log) {
             p.machine.setKeyHandler(TrapKey::F1, [&p, &log] {
                 log.push_back("F1 start");
                 // F2 is pressed during this poll and its handler runs inside it. The poll then
                 // goes on and still receives x, so the two handlers nest.
                 log.push_back("F1 read " + pollForKey(p));
             });
             p.machine.setKeyHandler(TrapKey::F2, logs(log, "F2"));
             p.machine.enableKeyTrap(TrapKey::F1);
             p.machine.enableKeyTrap(TrapKey::F2);
             readUntil(p, log, 45);
         },
         {"F1 start", "F2", "F1 read x"}},
        {"UntrappedF7ReachesReadKeyAsZeroAndScanCode",
         "key F7\nwait 10",
         {},
         [](state::Program& p, Log& log) { readUntil(p, log, 15); },
         {"read 0+65"}},
        {"KeyWithTrappingOffReachesTheBuffer",
         "key F1\nwait 10",
         {},
         [](state::Program& p, Log& log) {
             p.machine.setKeyHandler(TrapKey::F1, logs(log, "F1"));
             p.machine.enableKeyTrap(TrapKey::F1);
             // Switching off leaves the handler installed but sends the key to the buffer, where
             // it reads as 0 and scan code 59.
             p.machine.disableKeyTrap(TrapKey::F1);
             readUntil(p, log, 15);
         },
         {"read 0+59"}},
        {"InstallingAHandlerDoesNotSwitchTrappingOn",
         "key Up\nwait 10",
         {},
         [](state::Program& p, Log& log) {
             p.machine.setKeyHandler(TrapKey::Up, logs(log, "Up"));
             readUntil(p, log, 15);
         },
         {"read 0+72"}},
        {"DisarmedKeysAreSwallowed",
         "key F1\nkey Down\nkey F7\nwait 10",
         {},
         [](state::Program& p, Log& log) {
             p.machine.setKeyHandler(TrapKey::F1, logs(log, "F1"));
             p.machine.enableKeyTrap(TrapKey::F1);
             p.machine.enableKeyTrap(TrapKey::Down);
             // Unlike disabling, disarming keeps the keys away from the buffer too: F1 has a
             // handler and Down has none, yet neither leaves a trace. F7 was never trapped and is
             // read as usual.
             p.machine.disarmKeyTraps();
             readUntil(p, log, 35);
         },
         {"read 0+65"}},
        {"HandlerRunsAtTheChosenCheckPoint",
         "",
         {{3, platform::key::function(1)}},
         [](state::Program& p, Log& log) {
             p.machine.setKeyHandler(TrapKey::F1, logs(log, "F1"));
             p.machine.enableKeyTrap(TrapKey::F1);
             for (int i = 1; i <= 4; ++i) {
                 log.push_back("step " + std::to_string(i));
                 // The press is tied to the third check point, so the handler runs inside the
                 // third call, after \"step 3\" is logged and before \"step 4\".
                 p.machine.checkPoint();
             }
         },
         {"step 1", "step 2", "step 3", "F1", "step 4"}},
        {"WaitKeyPressEndsAfterATrappedKeysHandlerAndLeavesOtherKeys",
         "wait 5\nkey F1\nkey x\nwait 10",
         {},
         [](state::Program& p, Log& log) {
             p.machine.setKeyHandler(TrapKey::F1, logs(log, "F1"));
             p.machine.enableKeyTrap(TrapKey::F1);
             // The first wait ends once the handler of F1 has run. The second ends with x but does
             // not take it out of the buffer, so readUntil still finds it.
             p.machine.waitKeyPress();
             log.push_back("woke");
             p.machine.waitKeyPress();
             log.push_back("woke");
             readUntil(p, log, 30);
         },
         {"F1", "woke", "woke", "read x"}},
        {"WaitKeyPressIgnoresKeysPressedBeforeIt",
         "key x\nwait 30\nkey y\nwait 10",
         {},
         [](state::Program& p, Log& log) {
             // Lets x arrive before the wait begins. It stays in the buffer but does not end the
             // wait; y does so at tick 40, and both keys can be read afterwards in their order.
             p.machine.delay(1.0);
             p.machine.waitKeyPress();
             log.push_back("woke at " + std::to_string(p.machine.timerTicks()));
             readUntil(p, log, 50);
         },
         {"woke at 40", "read x", "read y"}},
    };
    return all;
}

class KeyTrapTest : public testing::TestWithParam<Case> {};

TEST_P(KeyTrapTest, RunsHandlersAsTheScriptPressesKeys) {
    const Case& c = GetParam();
    Log log;
    shot::ShotOptions options;
    options.checkPointPresses = c.checkPointPresses;
    // The program runs inside runShotScript below, so capturing the local log and case by
    // reference is enough.
    options.program = [&c, &log](state::Program& p) { c.program(p, log); };
    const shot::ShotResult result = shot::runShotScript(c.script, options);
    // A run that failed has an incomplete log, so the test stops here with the message of the run
    // instead of comparing it.
    ASSERT_EQ(result.exitStatus, 0) << result.message;
    EXPECT_EQ(log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, KeyTrapTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& paramInfo) {
                             return paramInfo.param.name;
                         });

// A DRAW string is one step: its check point comes at its end, inside a destructor. The window
// closing while a handler started there waits must still end the program in an orderly way.
TEST(KeyTrapShutdown, HandlerStartedAtTheEndOfADrawStringCanBeLeft) {
    Log log;
    shot::ShotOptions options;
    // Each string counts as one check point, so number 2 is the end of the second string.
    options.checkPointPresses = {{2, platform::key::function(1)}};
    options.program = [&log](state::Program& p) {
        p.machine.setKeyHandler(TrapKey::F1, [&p, &log] {
            log.push_back("F1");
            // The script has no key to offer, so this poll can end just by the window closing.
            pollForKey(p);
        });
        p.machine.enableKeyTrap(TrapKey::F1);
        EXPECT_FALSE(p.draw.run(p.page, "R10D10"));
        EXPECT_FALSE(p.draw.run(p.page, "L10U10"));
        log.push_back("drawn");
        // The drawing was finished despite the quit request; this is the next wait, and it leaves
        // the program before the line below. That is why programEnded is false.
        p.machine.readKey();
        log.push_back("not reached");
    };
    const shot::ShotResult result = shot::runShotScript("wait 20", options);
    EXPECT_FALSE(result.programEnded);
    EXPECT_EQ(log, (Log{"F1", "drawn"}));
}

// F11 and F12 may start while a DRAW string ends. A handler leaves early only by Shutdown; that
// does not unwind the interrupted drawing (the next wait of the program sees the quit request),
// and any other exception of a handler is a fault that stops in the trap mechanism. Either way
// the drawing goes on and the key's handler can run again later.
TEST(KeyTrapShutdown, ShutdownFromAHandlerLeavesTheDrawingWhole) {
    Log log;
    int runs = 0;
    shot::ShotOptions options;
    options.checkPointPresses = {{2, platform::key::function(11)}};
    options.program = [&log, &runs](state::Program& p) {
        p.machine.setKeyHandler(TrapKey::F11, [&runs] {
            // Leaves early on the first run alone. The F11 in the script then has to start the
            // handler a second time, which shows that the key was not left blocked.
            if (++runs == 1) {
                throw platform::Shutdown{};
            }
        });
        p.machine.enableKeyTrap(TrapKey::F11);
        EXPECT_FALSE(p.draw.run(p.page, "R10D10"));
        EXPECT_FALSE(p.draw.run(p.page, "L10U10"));
        // Right, down, left and up by 10 lead back to the start in the middle of the page, so any
        // step lost to the exception would show in the pen.
        log.push_back(p.page.pen() == graphics::PenPosition{320, 240} ? "pen back" : "pen lost");
        readUntil(p, log, 20);
    };
    const shot::ShotResult result = shot::runShotScript("wait 5\nkey F11\nwait 20", options);
    EXPECT_EQ(result.exitStatus, 0) << result.message;
    EXPECT_EQ(log, (Log{"pen back"}));
    EXPECT_EQ(runs, 2);
}

TEST(KeyTrapShutdown, AnyOtherExceptionOfAHandlerStopsInTheTrapMechanism) {
    Log log;
    shot::ShotOptions options;
    options.checkPointPresses = {{2, platform::key::function(12)}};
    options.program = [&log](state::Program& p) {
        p.machine.setKeyHandler(TrapKey::F12, [&log] {
            log.push_back("F12");
            // Not a Shutdown, so it counts as a fault, but it must not escape through the drawing:
            // the second string is completed and the program runs to its end.
            throw std::runtime_error("handler failed");
        });
        p.machine.enableKeyTrap(TrapKey::F12);
        EXPECT_FALSE(p.draw.run(p.page, "R10D10"));
        EXPECT_FALSE(p.draw.run(p.page, "L10U10"));
        log.push_back(p.page.pen() == graphics::PenPosition{320, 240} ? "drawn on" : "pen lost");
    };
    const shot::ShotResult result = shot::runShotScript("wait 5", options);
    EXPECT_TRUE(result.programEnded);
    EXPECT_EQ(log, (Log{"F12", "drawn on"}));
}

// A screen that arms its own keys hands back exactly the table it found.
TEST(KeyTrapScope, RestoresHandlersAndSwitches) {
    KeyTraps traps;
    int menu = 0;
    traps.setHandler(TrapKey::F1, [&menu] { ++menu; });
    traps.enable(TrapKey::F1);
    // A copy of handlers and switches, taken while F1 is on and F10 is untouched.
    const KeyTraps::Table found = traps.table();
    traps.setHandler(TrapKey::F1, [] {});
    traps.setHandler(TrapKey::F10, [] {});
    traps.enable(TrapKey::F10);
    // Leaves an event pending for F10, so that restore has something to discard.
    EXPECT_TRUE(traps.press(TrapKey::F10));
    traps.restore(found);
    EXPECT_FALSE(traps.enabled(TrapKey::F10));
    EXPECT_FALSE(traps.pending(TrapKey::F10));
    // A key that is switched off refuses the press, while F1 below accepts it again.
    EXPECT_FALSE(traps.press(TrapKey::F10));
    EXPECT_TRUE(traps.press(TrapKey::F1));
    traps.runPending();
    // The counter belongs to the first handler of F1. The empty one set in between would leave it
    // at 0.
    EXPECT_EQ(menu, 1);
}

} // namespace
