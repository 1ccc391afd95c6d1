#pragma once

#include <utility>
#include <vector>

#include "graphics/Painter.h"
#include "state/FilterCase.h"

namespace results {

// The curves of a case, dotted: a point is kept where its pixel lies on the even squares of a
// checkerboard, so flat and steep parts alike show every other pixel. Worked out once, drawn
// under the curves of each tuning step.
class GhostCurves {
  public:
    explicit GhostCurves(const state::FilterCase& c);
    // Plots the dots in `colour`, without check points: the curves drawn next lie over them.
    void draw(graphics::Painter& painter, int colour) const;

  private:
    std::vector<std::pair<int, int>> dots_;
};

} // namespace results
