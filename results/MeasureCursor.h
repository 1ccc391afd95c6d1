#pragma once

#include <optional>

#include "platform/Page.h"
#include "results/SavedArea.h"

namespace results {

// The cursor's frequencies: the diagrams' 10 Hz to 100 kHz.
inline constexpr double CursorLowestHz = 10.0;
inline constexpr double CursorHighestHz = 100000.0;

// The pixel column of a frequency on the result axes (nothing off any sane page) and the
// frequency at the middle of a column.
std::optional<int> cursorColumn(double hertz);
double columnFrequency(int column);

// A vertical line through both diagrams (their frames included, the band between them left free
// for the frequency texts and the readout). What it covers is kept and put back when it moves or
// goes, so the page is then exactly as before.
class MeasureCursor {
  public:
    // Shows the cursor at a frequency, taken into 10 Hz to 100 kHz, moving it from where it was.
    void moveTo(platform::Page& page, double hertz, int colour);
    // Puts back what it covers; the page is then as it was before the cursor came.
    void hide(platform::Page& page);
    double hertz() const { return hertz_; }
    int column() const { return column_; }

  private:
    SavedArea amplitude_;
    SavedArea phase_;
    bool shown_ = false;
    double hertz_ = CursorLowestHz;
    int column_ = 20;
};

} // namespace results
