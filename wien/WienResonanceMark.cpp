#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "circuits/WienModel.h"
#include "graphics/NumberFormat.h"
#include "graphics/SafeRound.h"
#include "graphics/TextAdvance.h"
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
constexpr std::string_view Warning = "Uges kleiner wählen !";
constexpr int WarningFont = 31;
constexpr float LimitVss = 13;

} // namespace

WienResonanceMark wienResonanceMark(float fo) {
    WienResonanceMark mark;
    mark.text = "fo=" + formatFrequency(fo);
    // At the right end a blank stays before the phase scale's "phiU2".
    const int rightmost = std::max(
        ClearedLeft, ClearedRight + 1 - graphics::textAdvance(TextFont, TextMode, mark.text) -
                         graphics::textAdvance(TextFont, TextMode, " "));
    if (fo >= LowestAxisHz && fo <= HighestAxisHz) {
        const float x = wienFrequencyToX(fo);
        mark.lineX = x;
        const int centred = graphics::roundHalfEvenClamped(x - 12.0F, 0, graphics::PageWidth);
        mark.textX = std::clamp(centred, ClearedLeft, rightmost);
    } else {
        // Off the axis (fo of 0 Hz included): no line, the text at the edge fo lies beyond.
        mark.textX = fo < LowestAxisHz ? ClearedLeft : rightmost;
    }
    // The warning shares the fo text's row: at the left end unless the fo text stands there,
    // then at the right end, so that neither covers the other.
    const int warningWidth = graphics::textAdvance(WarningFont, TextMode, Warning);
    const int gap = graphics::textAdvance(WarningFont, TextMode, " ");
    if (ClearedLeft + warningWidth + gap > mark.textX) {
        mark.warningX = ClearedRight + 1 - warningWidth - gap; // a blank before "phiU2"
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
        page.drawText(293, mark.warningX, colour, WarningFont, TextMode, Warning);
    }
    return U2 > LimitVss;
}

} // namespace wien
