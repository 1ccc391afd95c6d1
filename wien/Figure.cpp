/*
 * Replays tables of drawing steps onto the page. drawFigures takes the placed tables in the order
 * given, and drawFigure dispatches each step by its type, looking its colour slot up in the
 * program at draw time. Steps share the page's pen and foreground colour, so reordering a table
 * can change what later steps draw.
 */
#include "wien/Figure.h"

#include <variant>

#include "ui/DrawString.h"

namespace wien::figure {
namespace {

// Gathers one call operator per lambda, so std::visit picks the branch by step type. A new
// alternative in Step without a lambda in drawFigure fails to compile.
template <typename... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Spelled out for compilers without deduction for aggregates (Clang before 17, the web build's).
template <typename... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

void drawFigure(state::Program& p, const Placed& figure) {
    platform::Page& page = p.page;
    const auto colourOf = [&p](std::optional<int> slot) -> std::optional<int> {
        if (slot) {
            return p.colour(*slot);
        }
        return std::nullopt;
    };
    const double ox = figure.origin.x;
    const double oy = figure.origin.y;

    for (const Step& step : figure.steps) {
        std::visit(Overloaded{
                       [&](const Macro& m) {
                           // The slot wins over `value`: drawColour(n) sends "C=" with the colour
                           // of slot n, while drawWith("R=", 60) sends 60. The origin is not added
                           // here, so a DRAW string starts at the pen or moves to page coordinates
                           // itself.
                           const double value = m.slot ? static_cast<double>(p.colour(*m.slot))
                                                       : static_cast<double>(m.value);
                           ui::drawString(p, m.text, {value});
                       },
                       [&](const Line& l) {
                           page.line(ox + l.x1, oy + l.y1, ox + l.x2, oy + l.y2, colourOf(l.slot));
                       },
                       [&](const Circle& c) {
                           page.circle(ox + c.x, oy + c.y, c.radius, colourOf(c.slot));
                       },
                       [&](const Arc& a) {
                           page.arc(ox + a.x, oy + a.y, a.radius, p.colour(a.slot), a.start, a.end);
                       },
                       [&](const Text& t) {
                           // drawText takes the row before the column, unlike the line and circle
                           // calls.
                           page.drawText(oy + t.y, ox + t.x, p.colour(t.slot), t.font, t.mode,
                                         t.text);
                       },
                       [&](const Foreground& f) { page.setColour(p.colour(f.slot)); },
                       [&](const VoltageArrow& a) {
                           const double x = ox + a.x;
                           const double y = oy + a.y;
                           page.line(x, y - a.length, x, y);
                           // With the tip at (115, 195) this fills (114, 188)-(116, 193), and the
                           // next box widens the top two rows to 113-117.
                           page.filledBox(x - 1, y - 7, x + 1, y - 2);
                           page.filledBox(x - 2, y - 7, x + 2, y - 6);
                       },
                   },
                   step);
    }
}

} // namespace

void drawFigures(state::Program& p, std::initializer_list<Placed> figures) {
    for (const Placed& figure : figures) {
        drawFigure(p, figure);
    }
}

} // namespace wien::figure
