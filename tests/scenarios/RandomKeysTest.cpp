#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ticks.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/ColourSchemes.h"
#include "shell/Startup.h"
#include "shot/ShotRun.h"
#include "shot/ShotScript.h"
#include "state/ColourSlots.h"
#include "tests/PurePage.h"
#include "tests/scenarios/RandomKeyScript.h"

// The whole program under random keys: it must neither crash nor hang, never show a NaN, never an
// infinite value on a result screen, and its colours stay those of a scheme. Replay a failing seed
// with BODELAB_FUZZ_SEED=N; run many with BODELAB_FUZZ_RUNS=2000.
namespace {

constexpr int KeysPerRun = 300;
// Far beyond the drawing steps of any screen between two waits: past it a run draws without end.
constexpr std::int64_t MaxStepsPerRun = 20'000'000;
// After the script's end the next wait notices it and the queued tones play out.
constexpr std::int64_t EndSlackTicks = 400;

// Not a std::exception, so that nothing in the program can take it for one of its own.
struct Runaway {};

// Looks at every drawing step of a run: counts them and reads each new text as it is written.
class StepWatch {
  public:
    void step(const graphics::TextLog& text) {
        if (++steps_ > MaxStepsPerRun && std::uncaught_exceptions() == 0) {
            runaway_ = true;
            throw Runaway{};
        }
        const std::vector<graphics::TextRecord>& log = text.records();
        if (log.size() < seen_) { // the page was cleared
            seen_ = 0;
            resultScreen_ = false;
        }
        for (; seen_ < log.size(); ++seen_) {
            look(log[seen_]);
        }
    }

    void started() { ++starts_; }
    int starts() const { return starts_; }
    bool runaway() const { return runaway_; }
    int resultScreens() const { return resultScreens_; }
    int wienScreens() const { return wienScreens_; }
    const std::vector<std::string>& badTexts() const { return badTexts_; }

  private:
    void look(const graphics::TextRecord& r) {
        if (r.kind == graphics::TextRecord::Kind::Print && r.text == "f/Hz") {
            resultScreen_ = true;
            ++resultScreens_;
        }
        if (r.kind == graphics::TextRecord::Kind::Text && r.text == WienTitle) {
            ++wienScreens_;
        }
        // A typed overflow may show as "%Inf" in a dialog; no value the result screen shows may
        // be infinite, and a NaN is never a value at all.
        const bool nan = r.text.find("NaN") != std::string::npos;
        const bool inf = r.text.find("Inf") != std::string::npos;
        if (nan || (resultScreen_ && inf)) {
            badTexts_.push_back(std::to_string(r.rowOrY) + "," + std::to_string(r.columnOrX) +
                                ": \"" + r.text + "\"");
        }
    }

    int starts_ = 0;
    std::int64_t steps_ = 0;
    bool runaway_ = false;
    std::size_t seen_ = 0;
    bool resultScreen_ = false;
    int resultScreens_ = 0;
    int wienScreens_ = 0;
    std::vector<std::string> badTexts_;

    static constexpr std::string_view WienTitle =
        ">>>>                   Wien-Glied                   <<<<";
};

// Only whole schemes write the slots, so they hold one scheme's colours.
bool coloursOfOneScheme(const state::ColourSlots& slots) {
    using shell::ColourScheme;
    platform::HeadlessBackend backend;
    for (ColourScheme scheme :
         {ColourScheme::FullColour, ColourScheme::WhiteBackground, ColourScheme::BlackBackground,
          ColourScheme::WhiteMono, ColourScheme::BlackMono}) {
        state::Program fresh(backend);
        shell::applyColourScheme(fresh, scheme);
        if (fresh.colours.values == slots.values) {
            return true;
        }
    }
    return false;
}

// The script of a failed run, for the render tool.
std::string keepScript(std::uint32_t seed, const std::string& script) {
    const auto path = std::filesystem::path(testing::TempDir()) /
                      ("bodelab-random-keys-" + std::to_string(seed) + ".txt");
    std::ofstream(path) << script;
    return path.string();
}

// How deep a run went, for the by-hand summary.
struct RunDepth {
    int starts = 0;
    int resultScreens = 0;
    int wienScreens = 0;
};

// A script run by the program that starts again whenever it is left, every drawing step watched.
// With `measuring`, the result screens measure: their keys meet the cursor and the tuning.
shot::ShotResult runWatched(const std::string& script, std::vector<shot::CheckPointPress> presses,
                            StepWatch& watch, graphics::TextLog& pageText, bool measuring) {
    shot::ShotOptions options;
    options.checkPointPresses = std::move(presses);
    options.program = [&watch, &pageText, measuring](state::Program& p) {
        p.measuring = measuring;
        p.page.setTextSink(&pageText);
        p.page.setCheckPointHook([&watch, &p, &pageText] {
            watch.step(pageText);
            p.machine.checkPoint();
        });
        // Whoever leaves starts the program again: the rest of the keys still have work.
        try {
            for (;;) {
                watch.started();
                shell::runBodelab(p);
            }
        } catch (const Runaway&) {
        }
    };
    return shot::runShotScript(script, std::move(options));
}

// Whether a key pressed while a screen draws comes before the first opening has reached its
// screen. Up to its first press a run goes as its opening alone goes, so the opening's check
// points without any press tell.
bool pressWithinOpening(const scenarios::RandomRun& run, bool measuring) {
    if (run.drawingPresses.empty()) {
        return false;
    }
    StepWatch watch;
    graphics::TextLog pageText;
    const std::int64_t openingCheckPoints =
        runWatched(run.openingScript, {}, watch, pageText, measuring).checkPoints;
    return std::ranges::any_of(run.drawingPresses, [&](const shot::CheckPointPress& press) {
        return press.checkPoint <= openingCheckPoints;
    });
}

RunDepth expectSaneRun(std::uint32_t seed, bool measuring = false) {
    const scenarios::RandomRun run = scenarios::randomRun(seed, KeysPerRun);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (" + scenarios::openingName(run.opening) +
                 ", " + std::to_string(run.keys) + " keys)");
    std::istringstream scriptText(run.script);
    shot::ShotScriptReader reader(scriptText);
    while (reader.next()) {
    }
    if (reader.error()) {
        ADD_FAILURE() << reader.error()->line << ": " << reader.error()->message;
        return {};
    }
    const std::int64_t scriptEndTick = reader.tick();

    const int partsBefore =
        testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    StepWatch watch;
    graphics::TextLog pageText;
    std::optional<shot::ShotResult> result;
    try {
        result.emplace(runWatched(run.script, run.drawingPresses, watch, pageText, measuring));
    } catch (const std::exception& e) {
        ADD_FAILURE() << "escaped the program: " << e.what() << "; script "
                      << keepScript(seed, run.script);
        return {};
    } catch (...) {
        ADD_FAILURE() << "something that is no std::exception escaped; script "
                      << keepScript(seed, run.script);
        return {};
    }

    EXPECT_EQ(result->exitStatus, 0) << result->message;
    EXPECT_FALSE(watch.runaway()) << "drew " << MaxStepsPerRun << " steps without end";
    EXPECT_LE(result->backend->nowMicros(), platform::ticksToMicros(scriptEndTick + EndSlackTicks))
        << "the run went on past its script";
    EXPECT_TRUE(coloursOfOneScheme(result->program->colours));
    for (const std::string& text : watch.badTexts()) {
        ADD_FAILURE() << "shown: " << text;
    }
    if (testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() >
        partsBefore) {
        std::cerr << "script of seed " << seed << ": " << keepScript(seed, run.script) << '\n';
    }
    // A key pressed while a screen draws may come before the opening's "7" and lead elsewhere
    // (an explanation, the exit question), which then takes the "7": both paths are sane.
    if (run.opening == scenarios::Opening::WienSection && !pressWithinOpening(run, measuring)) {
        EXPECT_GT(watch.wienScreens(), 0) << "the opening reaches the Wien section";
    }
    return {watch.starts(), watch.resultScreens(), watch.wienScreens()};
}

class RandomKeys : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomKeys, WholeProgramStaysSane) {
    expectSaneRun(GetParam());
}

// Seeds 1 to 6: each opening once.
INSTANTIATE_TEST_SUITE_P(Scenarios, RandomKeys,
                         testing::Range<std::uint32_t>(1, 1 + scenarios::OpeningCount),
                         [](const testing::TestParamInfo<std::uint32_t>& seed) {
                             return "seed" + std::to_string(seed.param);
                         });

// Forty seeds with the result screens measuring; enough of them reach a result screen and go on
// there that the mode's keys meet the cursor and the tuning.
TEST(RandomKeysMeasuring, WholeProgramStaysSane) {
    int resultScreens = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        resultScreens += expectSaneRun(seed, true).resultScreens;
    }
    EXPECT_GE(resultScreens, 3);
}

std::optional<std::uint32_t> environmentNumber(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string_view s(text);
    std::uint32_t n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc{} || end != s.data() + s.size()) {
        ADD_FAILURE() << name << " is not a number: " << s;
        return std::nullopt;
    }
    return n;
}

// BODELAB_FUZZ_SEED=N replays seed N; with BODELAB_FUZZ_RUNS=M, M seeds from N (or 1) on;
// BODELAB_FUZZ_MEASURE=1 runs them with the result screens measuring.
TEST(RandomKeysByHand, SeedsFromTheEnvironment) {
    const std::optional<std::uint32_t> first = environmentNumber("BODELAB_FUZZ_SEED");
    const std::optional<std::uint32_t> runs = environmentNumber("BODELAB_FUZZ_RUNS");
    if (!first && !runs) {
        GTEST_SKIP() << "set BODELAB_FUZZ_SEED and/or BODELAB_FUZZ_RUNS";
    }
    const std::uint32_t from = first.value_or(1);
    RunDepth total;
    for (std::uint32_t i = 0; i < runs.value_or(1); ++i) {
        std::cerr << "seed " << from + i << '\n'; // a crash or hang names its seed
        const RunDepth depth =
            expectSaneRun(from + i, environmentNumber("BODELAB_FUZZ_MEASURE").value_or(0) != 0);
        total.starts += depth.starts;
        total.resultScreens += depth.resultScreens;
        total.wienScreens += depth.wienScreens;
    }
    std::cerr << "program starts " << total.starts << ", result screens " << total.resultScreens
              << ", Wien screens " << total.wienScreens << '\n';
}

} // namespace
