#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "graphics/Painter.h"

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

    [[nodiscard]] std::optional<DrawError> run(Painter& page, std::string_view text,
                                               std::span<const double> refs = {});
    [[nodiscard]] std::optional<DrawError> run(Painter& page, std::string_view text,
                                               std::initializer_list<double> refs) {
        return run(page, text, std::span<const double>(refs.begin(), refs.size()));
    }
    // On a page that draws in steps (its StepGuard, its painter()): the whole string is one step,
    // so nothing that runs between steps can move the pen in the middle of it.
    template <typename SteppedPage>
    requires requires(SteppedPage& p) { p.painter(); }
    [[nodiscard]] std::optional<DrawError> run(SteppedPage& page, std::string_view text,
                                               std::span<const double> refs = {}) {
        const typename SteppedPage::StepGuard oneStep(page);
        return run(page.painter(), text, refs);
    }
    template <typename SteppedPage>
    requires requires(SteppedPage& p) { p.painter(); }
    [[nodiscard]] std::optional<DrawError> run(SteppedPage& page, std::string_view text,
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
