#include <cmath>
#include <cstdint>
#include <span>

#include "state/ColourSlots.h"
#include "wien/WienBode.h"
#include "wien/WienValueFields.h"

namespace wien {
namespace {

namespace slot = state::slot;

constexpr std::uint16_t Dotted = 0xAAAA;

struct ScaleText {
    int y, x, mode;
    const char* text;
};

// Font 32, colour slot 74.
constexpr ScaleText AmplitudeScale[] = {
    {302, 4, 1, "12"}, {314, 3, 1, "U2"}, {326, 4, 1, "10"}, {338, 6, 1, "V"}, {350, 9, 1, "8"},
    {374, 9, 1, "6"},  {398, 9, 1, "4"},  {422, 9, 1, "2"},  {446, 9, 1, "0"},
};

// Font 32, colour slot 77.
constexpr ScaleText PhaseScale[] = {
    {294, 613, 0, "phiU2"}, {303, 618, 1, "+90"}, {314, 619, 0, "in °"},
    {326, 618, 1, "+60"},   {350, 618, 1, "+30"}, {374, 624, 1, "0"},
    {398, 618, 1, "-30"},   {422, 618, 1, "-60"}, {446, 618, 1, "-90"},
};

// Font 35, colour slot 4.
constexpr ScaleText FrequencyScale[] = {
    {451, 14, 0, "10"},   {451, 160, 0, "100"},  {451, 313, 0, "1k"},
    {451, 460, 0, "10k"}, {451, 605, 0, "100k"}, {451, 540, 0, "f/Hz"},
};

void drawScale(state::Program& p, std::span<const ScaleText> texts, int font, int colourSlot) {
    const int colour = p.colour(colourSlot);
    for (const ScaleText& t : texts) {
        p.page.drawText(t.y, t.x, colour, font, t.mode, t.text);
    }
}

} // namespace

void drawWienBodeLabels(state::Program& p) {
    drawScale(p, AmplitudeScale, 32, slot::WienAmplitudeCurve);
    drawScale(p, PhaseScale, 32, slot::ExplainCurves);
    drawScale(p, FrequencyScale, 35, slot::MainText);
    // Glyph 26, a small arrow pointing right, in front of "f/Hz".
    p.page.drawText(453, 530, p.colour(slot::MainText), 32, 0, "\x1a");
    drawWienBodeGrid(p);
}

void drawWienBodeGrid(state::Program& p) {
    auto& page = p.page;
    const int colour = p.colour(slot::MainText);
    page.box(17, 305, 616, 449, colour);
    page.line(17, 377, 616, 377, colour);
    for (int y = 317; y <= 437; y += 12) {
        page.line(17, y, 616, y, colour, Dotted);
    }
    // 10, 20, ... 100 Hz and so on to 100 kHz; the decade boundaries come twice. The steps are
    // whole numbers, exact in single precision, so counting gives the same lines as adding.
    float decade = 1;
    for (int k = 0; k < 4; ++k) {
        for (int n = 1; n <= 10; ++n) {
            const float x = 17.0F + 65.0F * std::log(static_cast<float>(n) * decade);
            page.line(x, 306, x, 449, colour, Dotted);
        }
        decade *= 10.0F;
    }
}

void clearWienPlot(state::Program& p) {
    const int background = p.colour(slot::Background);
    p.page.filledBox(17, 293, 612, 451, background);
    // The curves' last points towards 100 kHz fall on x = 613 to 615, inside the frame but right
    // of the area above; without this strip they would stay from one pass to the next. It holds
    // no scale text, and the grid drawn next puts back its lines.
    p.page.filledBox(613, 306, 615, 448, background);
    clearWienValueFields(p);
}

} // namespace wien
