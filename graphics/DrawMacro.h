#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "graphics/Page.h"

namespace graphics {

// Where interpretation of a DRAW string stopped, and why.
struct DrawError {
    std::size_t position = 0; // index into the string
    std::string message;
};

// The DRAW macro interpreter. Its state (DRAW colour, turn angle, scale) lasts from one string to
// the next; the pen is the page's. A "=" in a numeric place takes the next value of `refs`,
// rounded half to even (the program's variable references: colour slots, angles, lengths).
class DrawMacro {
  public:
    // Opening the page: colour 15, angle 0, scale 4. (The page resets the pen itself.)
    void reset();

    [[nodiscard]] std::optional<DrawError> run(Page& page, std::string_view text,
                                               std::span<const double> refs = {});
    [[nodiscard]] std::optional<DrawError> run(Page& page, std::string_view text,
                                               std::initializer_list<double> refs) {
        return run(page, text, std::span<const double>(refs.begin(), refs.size()));
    }

    int colour() const { return colour_; }
    int angleDegrees() const { return angleDegrees_; }
    int scale() const { return scale_; }

  private:
    int colour_ = 15;
    int angleDegrees_ = 0;
    float angleRadians_ = 0.0F;
    int scale_ = 4;
};

} // namespace graphics
