#pragma once

#include <cstddef>

#include "platform/Keys.h"
#include "results/GhostCurves.h"
#include "results/MeasureColours.h"
#include "results/MeasureCursor.h"
#include "results/MeasureReadout.h"
#include "results/Tuning.h"
#include "state/Program.h"

namespace results {

// The measuring mode over a result screen just drawn for a settled case: a cursor on both
// diagrams with its readout, tuning one value at a time against a ghost of the settled curves,
// the curves as CSV. The tuned values live here only; the case stays as the dialog left it.
class MeasureSession {
  public:
    MeasureSession(state::Program& p, const state::FilterCase& settled);
    MeasureSession(const MeasureSession&) = delete;
    MeasureSession& operator=(const MeasureSession&) = delete;

    // One key; false when it leaves the screen (Enter, Escape). Keys without a meaning here
    // do nothing.
    bool take(const platform::KeyCode& k);

  private:
    TunedValue tunedValue() const;
    void moveCursor(double hertz);
    void moveToColumn(int column);
    void showReadout();
    void tune(StepDirection direction);
    void redraw(const state::FilterCase& next);
    void saveCurves();

    state::Program& p_;
    MeasureColours colours_;
    state::FilterCase settled_;
    state::FilterCase shown_;
    GhostCurves ghost_;
    MeasureReadout readout_;
    MeasureCursor cursor_;
    std::size_t tuned_ = 0;
};

// The result screen's wait in the measuring mode: returns on Enter or Escape.
void runMeasuringMode(state::Program& p, const state::FilterCase& settled);

} // namespace results
