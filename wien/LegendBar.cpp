/*
 * Paints the key hint bar from a fixed table. The strip is cleared first, then each entry is drawn
 * by its kind at its own x, with its colour looked up at draw time, and the version text closes
 * the row.
 */
#include "wien/LegendBar.h"

#include <array>
#include <string_view>

#include "state/ColourSlots.h"

namespace wien {
namespace {

namespace slot = state::slot;

constexpr int Font = 31;
constexpr int Mode = 1;
constexpr int TextY = 466;

struct LegendItem {
    enum class Kind {
        Text,
        Separator,
        KeyIcon, // a key cap (glyph 18) with the arrow `text` inside
    };
    // Selects the drawing branch; a separator uses only x and slot and leaves `text` empty.
    Kind kind;
    int x;
    std::string_view text;
    // A slot number, not a colour, which lets the table be constexpr while the colours come from
    // the program.
    int slot;
};

using Kind = LegendItem::Kind;

// Glyphs 21 to 24 are arrows up, down, right and left; each key shows the decreasing key first.
constexpr std::string_view ArrowUp = "\x15";
constexpr std::string_view ArrowDown = "\x16";
constexpr std::string_view ArrowRight = "\x17";
constexpr std::string_view ArrowLeft = "\x18";
constexpr std::string_view KeyCap = "\x12";

constexpr int Keys = slot::WienKeyHints;

// Every x is set by hand and no text width is measured, so a longer text means moving the entries
// after it. "F1/F2" is the one key hint not in the Keys colour.
constexpr auto Items = std::to_array<LegendItem>({
    {Kind::Text, 4, "Uges<>", slot::MainText},
    {Kind::Text, 52, "F1/F2", slot::SecondaryText},
    {Kind::Separator, 90, {}, slot::MainText},
    {Kind::Text, 95, "R1<>=", slot::MainText},
    {Kind::KeyIcon, 133, ArrowDown, Keys},
    {Kind::KeyIcon, 148, ArrowUp, Keys},
    {Kind::Separator, 163, {}, slot::MainText},
    {Kind::Text, 168, "C1<>", slot::MainText},
    {Kind::KeyIcon, 199, ArrowLeft, Keys},
    {Kind::KeyIcon, 214, ArrowRight, Keys},
    {Kind::Separator, 228, {}, slot::MainText},
    {Kind::Text, 233, "R2<>", slot::MainText},
    {Kind::Text, 266, "F3/F4", Keys},
    {Kind::Separator, 306, {}, slot::MainText},
    {Kind::Text, 310, "C2<>", slot::MainText},
    {Kind::Text, 343, "F5/F6", Keys},
    {Kind::Separator, 382, {}, slot::MainText},
    {Kind::Text, 387, "neue Werte:", slot::MainText},
    {Kind::Text, 466, "F10", Keys},
    {Kind::Separator, 489, {}, slot::MainText},
    {Kind::Text, 492, "<┘=Menü", Keys},
    {Kind::Separator, 552, {}, slot::MainText},
});

} // namespace

void drawWienLegendBar(state::Program& p) {
    platform::Page& page = p.page;
    // Clearing covers the separators' full height, 464 to 478, but ends at x = 551, left of the
    // last separator at 552 and the version text.
    page.filledBox(1, 464, 551, 478, p.colour(slot::Background));
    for (const LegendItem& item : Items) {
        const int colour = p.colour(item.slot);
        switch (item.kind) {
        case Kind::Text:
            page.drawText(TextY, item.x, colour, Font, Mode, item.text);
            break;
        case Kind::Separator:
            page.line(item.x, 464, item.x, 478, colour);
            break;
        case Kind::KeyIcon:
            // The arrow sits 2 pixels right of and below the cap's position: for x = 133 it goes
            // to (135, 468) and the cap to (133, 466).
            page.drawText(TextY + 2, item.x + 2, colour, Font, Mode, item.text);
            page.drawText(TextY, item.x, colour, Font, Mode, KeyCap);
            break;
        }
    }
    // Drawn outside the table because its text comes from the program at run time.
    page.drawText(TextY, 555, p.colour(slot::MainText), Font, Mode, p.versionText);
}

} // namespace wien
