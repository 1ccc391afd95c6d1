#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "graphics/Canvas.h"

namespace graphics {

// Whether printAt ends with a line end (cursor to column 1 of the next row).
enum class LineEnd { Yes, No };

// The drawing operations over a canvas: colours, primitives, the character grid and pixel text.
// Colours use their low 4 bits; coordinates are rounded half to even; everything off the page is
// clipped; a NaN, infinite or absurd coordinate makes the primitive draw nothing.
class Painter {
  public:
    explicit Painter(Canvas& canvas) : c_(canvas) {}

    Canvas& canvas() { return c_; }
    const Canvas& canvas() const { return c_; }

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

    // Line drawing for the DRAW interpreter: integer ends, solid, no pen change.
    void plotLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style = 0xFFFF);
    void plot(int x, int y, int colour); // clipped

  private:
    void drawGlyphCell(int row, int column, unsigned char code, bool opaque, int colour);
    void putCp437(unsigned char code);
    void newLine();

    Canvas& c_;
};

} // namespace graphics
