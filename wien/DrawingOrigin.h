#pragma once

#include "state/Program.h"

namespace wien {

// The drawing origin for as long as this lives; then the placement it found comes back, so the
// Wien schematic's origin reaches no other screen.
class DrawingOrigin {
  public:
    DrawingOrigin(state::Program& p, float x, float y) : p_(p), saved_(p.placement) {
        p.placement.originX = x;
        p.placement.originY = y;
    }
    ~DrawingOrigin() { p_.placement = saved_; }
    DrawingOrigin(const DrawingOrigin&) = delete;
    DrawingOrigin& operator=(const DrawingOrigin&) = delete;

  private:
    state::Program& p_;
    state::SchematicPlacement saved_;
};

} // namespace wien
