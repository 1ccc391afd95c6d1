#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/TextLog.h"

namespace graphics {

inline constexpr int PageWidth = 640;
inline constexpr int PageHeight = 480;
inline constexpr int GridRows = 30;
inline constexpr int GridColumns = 80;

struct PenPosition {
    std::int16_t x = 320;
    std::int16_t y = 240;
    friend bool operator==(const PenPosition&, const PenPosition&) = default;
};

// A rectangle of pixels, both corners included; empty when nothing is in it.
struct PageArea {
    int left = PageWidth;
    int top = PageHeight;
    int right = -1;
    int bottom = -1;

    static constexpr PageArea whole() { return {0, 0, PageWidth - 1, PageHeight - 1}; }
    bool empty() const { return left > right || top > bottom; }
    void add(int x, int y) {
        left = x < left ? x : left;
        right = x > right ? x : right;
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }
    friend bool operator==(const PageArea&, const PageArea&) = default;
};

// Whether printAt ends with a line end (cursor to column 1 of the next row).
enum class LineEnd { Yes, No };

// The 640 x 480 page of 16 attributes with its pen, colours, character grid and text output.
// Every drawing call is one step of the program: afterwards the check-point hook runs, which is
// where key-trap handlers get their turn. Colours use their low 4 bits; coordinates are rounded
// half to even; everything off the page is clipped; a NaN, infinite or absurd coordinate makes the
// primitive draw nothing.
class Page {
  public:
    Page();

    // Opening the page: all attributes 0, attribute 0 black, foreground 15, pen at the centre,
    // cursor at row 1 column 1; a text sink hears that the page was cleared.
    void open();

    // --- Reading the page ---
    std::uint8_t attribute(int x, int y) const; // 0 off the page
    const std::array<std::uint8_t, PageWidth * PageHeight>& attributes() const { return pixels_; }
    int backgroundEga() const { return backgroundEga_; } // what attribute 0 shows
    // Where pixels may have changed since clearChangedArea (a new background: everywhere), so
    // that a window sends only that to the screen.
    const PageArea& changedArea() const { return changed_; }
    void clearChangedArea() { changed_ = PageArea{}; }
    int foreground() const { return foreground_; }
    PenPosition pen() const { return pen_; }
    void setPen(PenPosition p) { pen_ = p; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }

    // --- Colours and clearing ---
    void setColour(int fg);
    void setColour(int fg, int bgEga);
    void clearScreen();

    // --- Primitives (no colour: the foreground colour) ---
    void line(double x1, double y1, double x2, double y2, std::optional<int> colour = std::nullopt,
              std::uint16_t style = 0xFFFF);
    void box(double x1, double y1, double x2, double y2, std::optional<int> colour = std::nullopt);
    void filledBox(double x1, double y1, double x2, double y2,
                   std::optional<int> colour = std::nullopt);
    void circle(double x, double y, double r, std::optional<int> colour = std::nullopt);
    // Angles in radians, counter-clockwise on the screen from the +x axis.
    void arc(double x, double y, double r, std::optional<int> colour, double start, double end);
    void setPixel(double x, double y, std::optional<int> colour = std::nullopt);
    void floodFill(double x, double y, int fill, std::optional<int> border = std::nullopt);

    // --- Character grid (rows 1-30, columns 1-80) ---
    void locate(int row, int column);
    void print(std::string_view utf8, LineEnd end = LineEnd::Yes); // at the cursor, opaque
    void printAt(int row, int column, std::string_view utf8, LineEnd end = LineEnd::Yes);
    // The numeric print form: blank or "-", up to 7 significant digits, a trailing blank.
    void printNumberAt(int row, int column, float value, LineEnd end = LineEnd::Yes);
    // Transparent screen-font text at a cell.
    void drawCellText(int row, int column, int colour, std::string_view utf8);
    // Bitmap text in font 31, 32, 34 or 35; (x, y) is the top-left corner of the first glyph.
    void drawText(double y, double x, int colour, int font, int mode, std::string_view utf8);

    // Text operations are reported to the sink from now on (none: not recorded at all). The sink
    // must outlive the page or be removed first.
    void setTextSink(TextSink* sink) { textSink_ = sink; }
    TextSink* textSink() const { return textSink_; }

    // --- Steps ---
    void setCheckPointHook(std::function<void()> hook) { checkPointHook_ = std::move(hook); }
    // While a guard lives, primitives do not call the hook: a DRAW string or one text is one step.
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

    // Line drawing for the DRAW interpreter: integer ends, solid, no pen change, no hook.
    void plotLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = 0xFFFF);
    void plot(int x, int y, int colour); // clipped, no hook

  private:
    void endStep();
    void drawGlyphCell(int row, int column, unsigned char code, bool opaque, int colour);
    void putCp437(unsigned char code);
    void newLine();

    std::array<std::uint8_t, PageWidth * PageHeight> pixels_{};
    int backgroundEga_ = 0;
    int foreground_ = 15;
    PenPosition pen_{};
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    TextSink* textSink_ = nullptr;
    PageArea changed_ = PageArea::whole();
    std::function<void()> checkPointHook_;
    int stepDepth_ = 0;
};

} // namespace graphics
