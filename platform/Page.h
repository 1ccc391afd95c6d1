#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "graphics/Canvas.h"
#include "graphics/Painter.h"

namespace platform {

// The page as the program's screens draw on it. Every drawing operation is one step of the
// program: afterwards the check point runs (the Machine's: key-trap handlers get their turn
// there), so a handler may come between any two drawing steps. Reading, locate, the pen and the
// text sink are no steps.
class Page {
  public:
    Page(graphics::Canvas& canvas, std::function<void()> checkPoint)
        : canvas_(canvas), painter_(canvas), checkPoint_(std::move(checkPoint)) {}
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    graphics::Canvas& canvas() { return canvas_; }
    const graphics::Canvas& canvas() const { return canvas_; }
    // The drawing operations without steps, for what must be drawn as one (a DRAW string).
    graphics::Painter& painter() { return painter_; }

    // --- Reading the page, and what is no drawing ---
    void open() { canvas_.open(); }
    std::uint8_t attribute(int x, int y) const { return canvas_.attribute(x, y); }
    const auto& attributes() const { return canvas_.attributes(); }
    int backgroundEga() const { return canvas_.backgroundEga(); }
    const graphics::PageArea& changedArea() const { return canvas_.changedArea(); }
    int foreground() const { return canvas_.foreground(); }
    graphics::PenPosition pen() const { return canvas_.pen(); }
    void setPen(graphics::PenPosition p) { canvas_.setPen(p); }
    int cursorRow() const { return canvas_.cursorRow(); }
    int cursorColumn() const { return canvas_.cursorColumn(); }
    void setTextSink(graphics::TextSink* sink) { canvas_.setTextSink(sink); }
    graphics::TextSink* textSink() const { return canvas_.textSink(); }
    void locate(int row, int column) { painter_.locate(row, column); }

    // --- Drawing steps (see graphics::Painter) ---
    void setColour(int fg) {
        painter_.setColour(fg);
        endStep();
    }
    void setColour(int fg, int bgEga) {
        painter_.setColour(fg, bgEga);
        endStep();
    }
    void clearScreen() { step(&graphics::Painter::clearScreen); }
    void line(double x1, double y1, double x2, double y2, std::optional<int> colour = std::nullopt,
              std::uint16_t style = 0xFFFF) {
        step(&graphics::Painter::line, x1, y1, x2, y2, colour, style);
    }
    void box(double x1, double y1, double x2, double y2, std::optional<int> colour = std::nullopt) {
        step(&graphics::Painter::box, x1, y1, x2, y2, colour);
    }
    void filledBox(double x1, double y1, double x2, double y2,
                   std::optional<int> colour = std::nullopt) {
        step(&graphics::Painter::filledBox, x1, y1, x2, y2, colour);
    }
    void circle(double x, double y, double r, std::optional<int> colour = std::nullopt) {
        step(&graphics::Painter::circle, x, y, r, colour);
    }
    void arc(double x, double y, double r, std::optional<int> colour, double start, double end) {
        step(&graphics::Painter::arc, x, y, r, colour, start, end);
    }
    void setPixel(double x, double y, std::optional<int> colour = std::nullopt) {
        step(&graphics::Painter::setPixel, x, y, colour);
    }
    void floodFill(double x, double y, int fill, std::optional<int> border = std::nullopt) {
        step(&graphics::Painter::floodFill, x, y, fill, border);
    }
    void print(std::string_view utf8, graphics::LineEnd end = graphics::LineEnd::Yes) {
        step(&graphics::Painter::print, utf8, end);
    }
    void printAt(int row, int column, std::string_view utf8,
                 graphics::LineEnd end = graphics::LineEnd::Yes) {
        step(&graphics::Painter::printAt, row, column, utf8, end);
    }
    void printNumberAt(int row, int column, float value,
                       graphics::LineEnd end = graphics::LineEnd::Yes) {
        step(&graphics::Painter::printNumberAt, row, column, value, end);
    }
    void drawCellText(int row, int column, int colour, std::string_view utf8) {
        step(&graphics::Painter::drawCellText, row, column, colour, utf8);
    }
    void drawText(double y, double x, int colour, int font, int mode, std::string_view utf8) {
        step(&graphics::Painter::drawText, y, x, colour, font, mode, utf8);
    }

    // What runs at the end of each step instead of the Machine's check point (tests watch the
    // steps with it and call the check point themselves).
    void setCheckPointHook(std::function<void()> hook) { checkPoint_ = std::move(hook); }

    // While a guard lives, drawing operations end no step: a DRAW string or one text is one step.
    class StepGuard {
      public:
        explicit StepGuard(Page& page)
            : page_(page), exceptionsAtStart_(std::uncaught_exceptions()) {
            ++page_.stepDepth_;
        }
        // The step's check point may run a handler that throws; while unwinding there is none.
        ~StepGuard() noexcept(false) {
            if (--page_.stepDepth_ == 0 && std::uncaught_exceptions() == exceptionsAtStart_) {
                page_.endStep();
            }
        }
        StepGuard(const StepGuard&) = delete;
        StepGuard& operator=(const StepGuard&) = delete;

      private:
        Page& page_;
        int exceptionsAtStart_;
    };

  private:
    // A drawing operation, then the end of its step; an operation that throws ends none.
    template <typename Operation, typename... Args>
    void step(Operation operation, Args&&... args) {
        (painter_.*operation)(std::forward<Args>(args)...);
        endStep();
    }
    void endStep() {
        if (stepDepth_ == 0 && checkPoint_) {
            checkPoint_();
        }
    }

    graphics::Canvas& canvas_;
    graphics::Painter painter_;
    std::function<void()> checkPoint_;
    int stepDepth_ = 0;
};

} // namespace platform
