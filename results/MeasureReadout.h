#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/Page.h"
#include "results/SavedArea.h"

namespace results {

// The readout's texts in the band between the two diagrams, below the frequency scale: there
// the curves of any positive U1 never come, and neither does the cursor.
struct ReadoutTexts {
    std::string frequency; // in the cursor's colour
    std::string voltage;
    std::string phase;
    std::string tuned; // which value Up and Down change, and its value
};

// The band's pixels and where each field starts.
inline constexpr graphics::PageArea ReadoutBand{0, 304, 639, 318};
inline constexpr int ReadoutTextY = 305;
inline constexpr int ReadoutFont = 31;
inline constexpr std::array<int, 4> ReadoutFieldX = {24, 116, 296, 392};

class MeasureReadout {
  public:
    // Keeps the band as the result screen drew it; each show puts it back before writing.
    explicit MeasureReadout(const graphics::Canvas& canvas) : band_(canvas, ReadoutBand) {}
    void show(platform::Page& page, const ReadoutTexts& texts, int cursorColour, int textColour);

  private:
    SavedArea band_;
};

} // namespace results
