#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/TextLog.h"
#include "platform/Ticks.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Startup.h"
#include "shot/ShotScript.h"
#include "state/Program.h"
#include "tests/HeapBytes.h"
#include "tests/platform/CountingBackend.h"

// A day of virtual time on each screen that waits for a key: memory stays flat, the text log
// keeps what the page shows, and the program wakes only for its own work (a blink phase), never
// to poll the clock.
namespace {

constexpr int Hours = 24;
constexpr std::int64_t HourMicros = 3'600'000'000;
// Five blink phases a second, each a handful of wakes at most.
constexpr std::int64_t MaxWakesPerHour = 5 * 3600 * 6;

struct WaitingScreen {
    const char* name;
    const char* keys;  // a key script from the start that leaves the program waiting there
    const char* shown; // a text the screen shows all day
    bool measuring = false;
};

struct Sample {
    std::size_t heapBytes = 0;
    std::int64_t wakes = 0;
    std::size_t textRecords = 0;
};

class Soak : public testing::TestWithParam<WaitingScreen> {};

TEST_P(Soak, ADayOfWaitingKeepsMemoryFlat) {
    const WaitingScreen& screen = GetParam();
    platform::HeadlessBackend backend;
    bodelab_test::CountingBackend counting(backend);
    state::Program p(counting);
    p.measuring = screen.measuring;
    graphics::TextLog log;
    p.page.setTextSink(&log);

    std::istringstream keys(screen.keys);
    shot::ShotScriptReader reader(keys);
    while (auto step = reader.next()) {
        backend.pressAt(platform::ticksToMicros(step->tick), step->key);
    }
    ASSERT_FALSE(reader.error()) << reader.error()->message;
    const std::int64_t reached = platform::ticksToMicros(reader.tick());
    std::vector<Sample> samples;
    samples.reserve(Hours + 1);
    bool shownAllDay = true;
    for (int hour = 0; hour <= Hours; ++hour) {
        backend.actAt(reached + hour * HourMicros, [&] {
            samples.push_back({tests::liveHeapBytes(), counting.wakes(), log.records().size()});
            shownAllDay = shownAllDay && std::ranges::any_of(log.records(), [&](const auto& r) {
                              return r.text.find(screen.shown) != std::string::npos;
                          });
        });
    }
    backend.endAfter(reached + Hours * HourMicros);
    try {
        shell::runBodelab(p);
    } catch (const platform::Shutdown&) {
    }

    ASSERT_EQ(samples.size(), static_cast<std::size_t>(Hours + 1));
    EXPECT_TRUE(shownAllDay) << "the screen waited all day";
    // From the first hour on (the screen has settled), nothing grows.
    const auto [least, most] =
        std::ranges::minmax(std::span(samples).subspan(1), {}, &Sample::heapBytes);
    EXPECT_LE(most.heapBytes - least.heapBytes, 64U * 1024U)
        << "heap from " << least.heapBytes << " to " << most.heapBytes;
    EXPECT_EQ(samples.back().textRecords, samples[1].textRecords);
    // A blink phase of 0.2 s wakes the program a few times; polling the clock once a millisecond
    // would wake it 3.6 million times an hour.
    const std::int64_t wakesPerHour = (samples.back().wakes - samples.front().wakes) / Hours;
    EXPECT_LE(wakesPerHour, MaxWakesPerHour);
    std::cout << screen.name << ": " << wakesPerHour << " wakes a virtual hour, heap "
              << most.heapBytes << " bytes, text log " << samples.back().textRecords << " lines\n";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Soak,
    testing::Values(
        WaitingScreen{"menu", "wait 20\n", "Wählen Sie"},
        WaitingScreen{"mode_prompt", "wait 20\nkey 1\nwait 20\n", "Auswahl"},
        WaitingScreen{"value_entry", "wait 20\nkey 1\nwait 20\nkey f\nwait 20\n",
                      "Geben Sie nun Ihre Werte ein!"},
        WaitingScreen{"confirmation",
                      "wait 20\nkey 1\nwait 20\nkey f\ntype 1\nkey Enter\ntype k\nkey Enter\n"
                      "type 100\nkey Enter\ntype n\nkey Enter\ntype 10\nkey Enter\nwait 20\n",
                      "Recht so"},
        WaitingScreen{"result_screen",
                      "wait 20\nkey 1\nwait 20\nkey f\ntype 1\nkey Enter\ntype k\nkey Enter\n"
                      "type 100\nkey Enter\ntype n\nkey Enter\ntype 10\nkey Enter\nwait 20\n"
                      "key j\nwait 100\n",
                      "Phasenverschiebung"},
        WaitingScreen{"measuring",
                      "wait 20\nkey 1\nwait 20\nkey f\ntype 1\nkey Enter\ntype k\nkey Enter\n"
                      "type 100\nkey Enter\ntype n\nkey Enter\ntype 10\nkey Enter\nwait 20\n"
                      "key j\nwait 100\nkey PageUp\nkey Up\nkey Tab\nwait 20\n",
                      "Tab: U1", true},
        WaitingScreen{"exit_question", "wait 20\nkey 0\nwait 20\n", "verlassen"},
        WaitingScreen{"explanation", "wait 20\nkey F1\nwait 40\n", "RC"},
        WaitingScreen{"wien_section", "wait 20\nkey 7\nwait 40\n", "fo="},
        WaitingScreen{"colour_menu", "wait 20\nkey f\nwait 20\n", "Farbdarstellung"},
        WaitingScreen{"program_notes", "wait 20\nkey F11\nwait 20\n", "Weiter"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
