#include "results/MeasureColours.h"

#include "graphics/Palette.h"

namespace results {
namespace {

constexpr int Red = 4, LightRed = 12, LightGrey = 7, DarkGrey = 8;

int brightness(graphics::Rgb c) {
    return c.r + c.g + c.b;
}

} // namespace

MeasureColours measureColours(const state::Program& p) {
    const graphics::Rgb background = graphics::egaColour(p.colour(state::slot::ResultBackground));
    const int bg = brightness(background);
    const int light = brightness(graphics::shownColour(LightGrey, 0));
    MeasureColours c;
    c.cursor = bg >= light ? Red : LightRed;
    // Light grey on white; on the light grey of the full-colour scheme it would vanish.
    c.ghost = bg > light ? LightGrey : DarkGrey;
    c.readout = p.colour(state::slot::ResultFrame);
    return c;
}

} // namespace results
