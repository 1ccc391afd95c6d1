#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shot/ShotRun.h"

namespace scenarios {

// The same seed gives the same script with every standard library: mt19937's sequence is fixed,
// the library's distributions are not, so they are not used.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    std::size_t below(std::size_t n) { return engine_() % n; }
    bool percent(int p) { return below(100) < static_cast<std::size_t>(p); }
    template <class T>
    const T& pick(std::span<const T> items) {
        return items[below(items.size())];
    }

  private:
    std::mt19937 engine_;
};

// What a run does before its random keys: some openings lead through a whole dialog, so that the
// random keys also land on the deep screens.
enum class Opening {
    None,
    FirstOrderDialog, // an RC or RL filter to its result screen
    LcDialog,
    LcDampingResistor, // LC with a tiny or huge damping resistor
    ExitQuestion,      // answered "n" (mostly)
    ColourMenu,
    WienSection,  // section keys, typed values, then mostly out again
    Explanations, // F1 to F6 over the menu, nested in each other and in F11 / F12
};
inline constexpr std::size_t OpeningCount = 8;

const char* openingName(Opening o);

struct RandomRun {
    Opening opening = Opening::None;
    std::string script; // for runShotScript
    // The start of `script` up to where the first opening has reached its screen (the Wien
    // section), or to its end.
    std::string openingScript;
    int keys = 0;
    // Keys that come while the program draws, where the clock stands still: trap handlers run
    // in the middle of a screen.
    std::vector<shot::CheckPointPress> drawingPresses;
};

// seed % OpeningCount picks the opening; the rest of the seed's dice fill the run up to about
// `keyCount` keys with a weighted mix of keys, typed runs and waits.
RandomRun randomRun(std::uint32_t seed, int keyCount);

} // namespace scenarios
