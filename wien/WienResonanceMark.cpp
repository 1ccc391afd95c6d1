#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "circuits/WienModel.h"
#include "graphics/NumberFormat.h"
#include "graphics/SafeRound.h"
#include "graphics/TextWidth.h"
#include "state/ColourSlots.h"
#include "wien/WienBode.h"
#include "wien/WienFormats.h"
#include "wien/WienValueFields.h"

namespace wien {
namespace {

namespace slot = state::slot;

constexpr std::uint16_t Dashed = 0xFAFA;
constexpr int TextFont = 35;
constexpr int TextMode = 0;
constexpr float LowestAxisHz = 10;
constexpr float HighestAxisHz = 100000;
// The plot area every pass clears: a text reaching past it would stay on the screen.
constexpr int ClearedLeft = 17;
constexpr int ClearedRight = 612;

constexpr float WarningVss = 12;
constexpr float LimitVss = 13;

} // namespace

WienResonanceMark wienResonanceMark(float fo) {
    WienResonanceMark mark;
    mark.text = "fo=" + (fo >= 1000 ? graphics::formatUsing("##.##kHz", fo / 1000.0F)
                                    : graphics::formatUsing("###Hz", fo));
    const int rightmost = std::max(
        ClearedLeft, ClearedRight + 1 - graphics::textWidth(TextFont, TextMode, mark.text));
    if (fo >= LowestAxisHz && fo <= HighestAxisHz) {
        const float x = wienFrequencyToX(fo);
        mark.lineX = x;
        const int centred = graphics::roundHalfEvenClamped(x - 12.0F, 0, graphics::PageWidth);
        mark.textX = std::clamp(centred, ClearedLeft, rightmost);
    } else {
        // Off the axis (fo of 0 Hz included): no line, the text at the edge fo lies beyond.
        mark.textX = fo < LowestAxisHz ? ClearedLeft : rightmost;
    }
    return mark;
}

bool markWienResonance(state::Program& p) {
    auto& page = p.page;
    const int colour = p.colour(slot::SecondaryText);
    const float fo = circuits::wienResonance(p.wien);
    const WienResonanceMark mark = wienResonanceMark(fo);
    if (mark.lineX) {
        page.line(*mark.lineX, 303, *mark.lineX, 451, colour, Dashed);
    }
    page.drawText(293, mark.textX, colour, TextFont, TextMode, mark.text);
    const float U2 = circuits::u2AtResonance(p.wien, fo);
    writeWienField(p, WienField::U2AtFo, "=" + formatVoltage(U2));
    if (U2 > WarningVss) {
        page.drawText(293, 17, colour, 31, 0, "U1 kleiner wählen !");
    }
    return U2 > LimitVss;
}

} // namespace wien
