/*
 * Draws the main menu on the 640 x 480 page and hands over to its prompt. A full entry clears the
 * page and paints the title, the choices and the key hints, then goes on exactly as a re-entry
 * does. A re-entry arms the key traps again and repaints the area from y 136 to 462, so it relies
 * on the header still standing on the page. Both return what the prompt returns, and from that the
 * caller's loop picks the next entry.
 */
#include "shell/MainMenu.h"
#include "ui/NumberBadge.h"

#include <array>
#include <string>
#include <string_view>

#include "results/Schematic.h"
#include "shell/MenuPrompt.h"
#include "shell/MenuTraps.h"
#include "ui/WindowTitle.h"

namespace shell {
namespace {

constexpr int Font = 31;
constexpr int Mode = 1;

// Glyph 13 is a circled R in font 31.
constexpr std::string_view RegisteredSign = "\x0d";

void drawHeader(state::Program& p) {
    auto& page = p.page;
    page.clearScreen();
    page.filledBox(0, 0, 639, 16, p.colour(state::slot::TitleBar));
    page.filledBox(0, 463, 639, 479, p.colour(state::slot::BottomBar));
    // drawText takes y before x, unlike the boxes and lines, which take x first: this title starts
    // at x 35, y 3.
    page.drawText(3, 35, p.colour(state::slot::TitleText), Font, Mode,
                  " >>>>> Durchlasskurven (Bodediagramme) von RC/RL/LC - Hoch- und Tiefpässen "
                  "<<<<< ");

    const int text = p.colour(state::slot::MainText);
    page.drawText(466, 220, text, Font, Mode, "ein »Velmarquist  «- Programm");
    // The text above keeps two blanks before its closing quote mark; the sign goes into that gap
    // as a text of its own.
    page.drawText(466, 328, text, Font, Mode, RegisteredSign);
    page.drawText(466, 555, text, Font, Mode, p.versionText);

    page.setColour(text, p.colour(state::slot::Background));
    page.box(0, 0, 639, 479);
    page.line(0, 16, 639, 16, text);
    page.line(0, 463, 639, 463, text);

    constexpr std::array<const char*, 7> Names = {"RC - Tiefpass", "RC - Hochpass", "RL - Tiefpass",
                                                  "RL - Hochpass", "LC - Tiefpass", "LC - Hochpass",
                                                  "Wienglied"};
    // Rows run from y 20 to 20 + 15 * 6 = 110, level with the hints on the right. The number shown
    // is i + 1, the key runMenuPrompt dispatches on, so the order of Names must follow that
    // dispatch.
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const int y = 20 + 15 * static_cast<int>(i);
        page.drawText(y, 60, text, Font, Mode, Names[i]);
        page.drawText(y, 160, text, Font, Mode, "=  " + std::to_string(i + 1));
    }

    const int hints = p.colour(state::slot::KeyHints);
    const int secondary = p.colour(state::slot::SecondaryText);
    page.drawText(20, 340, hints, Font, Mode, "* Wirkungsweise RC-Glieder  = F1 /F2 ");
    page.drawText(35, 340, hints, Font, Mode, "* Wirkungsweise RL-Glieder  = F3 /F4 ");
    page.drawText(50, 340, hints, Font, Mode, "* Wirkungsweise LC-Glieder  = F5 /F6 ");
    page.drawText(80, 340, secondary, Font, Mode, "* Hinweise Programm/Drucken = F11/F12");
    page.drawText(95, 340, secondary, Font, Mode, "* Farbauswahl               = f      ");
    page.drawText(110, 340, text, Font, Mode, "* Programmende              = 0  oder <┘");

    page.drawText(50, 220, text, Font, Mode, "Wählen Sie !");
    page.setColour(text);
}

struct IconPlacement {
    state::FilterKind kind;
    results::SchematicPlacement placement;
};

// One column per filter family, low-pass above high-pass. From column to column the first value
// grows by 208, the distance between the separators at x 200 and 408, and the last by 26, which is
// 208 / 8.
constexpr std::array<IconPlacement, 6> Icons = {{
    {state::FilterKind::RcLowPass, {-18, 146, 13, 3}},
    {state::FilterKind::RcHighPass, {-18, 243, 19, 3}},
    {state::FilterKind::RlLowPass, {190, 146, 13, 29}},
    {state::FilterKind::RlHighPass, {190, 243, 19, 29}},
    {state::FilterKind::LcLowPass, {398, 146, 13, 55}},
    {state::FilterKind::LcHighPass, {398, 243, 19, 55}},
}};

// Digits 4 and 6 enclose an area that a fill from the box corner cannot reach, so they carry a
// second start point inside the digit and a count of 2.
constexpr std::array<ui::NumberBadge, 6> NumberBoxes = {{
    {"1", 10, 24, {178, 141}, {198, 160}, {{{179, 142}, {}}}, 1},
    {"2", 17, 24, {178, 253}, {198, 272}, {{{179, 254}, {}}}, 1},
    {"3", 10, 50, {386, 141}, {406, 160}, {{{387, 142}, {}}}, 1},
    {"4", 17, 50, {386, 253}, {406, 272}, {{{387, 254}, {395, 262}}}, 2},
    {"5", 10, 79, {617, 141}, {637, 160}, {{{618, 142}, {}}}, 1},
    {"6", 17, 79, {617, 253}, {637, 272}, {{{618, 254}, {628, 264}}}, 2},
}};

void drawLowerPart(state::Program& p) {
    auto& page = p.page;
    page.setColour(p.colour(state::slot::MainText));
    // The fills stay within x 1 to 638 and end at y 462, which spares the page frame and the line
    // above the bottom bar.
    page.filledBox(1, 137, 638, 342, p.colour(state::slot::Background));
    page.filledBox(1, 342, 638, 462, p.colour(state::slot::Background));

    for (const IconPlacement& icon : Icons) {
        results::drawSchematic(p, icon.kind, icon.placement);
    }

    // Drawn after the fills, because y 341 and both vertical separators lie inside the filled
    // area.
    page.line(0, 136, 639, 136);
    page.line(0, 341, 639, 341);
    page.line(200, 137, 200, 341);
    page.line(408, 137, 408, 341);

    // The digit is drawn in the border colour, so the fill stops at it and it stays readable.
    const int outline = p.colour(state::slot::NumberBoxOutline);
    const int fill = p.colour(state::slot::NumberBoxFill);
    for (const ui::NumberBadge& b : NumberBoxes) {
        ui::drawNumberBadge(p, b, outline, outline, fill);
    }
    // The prompt blinks in the current foreground colour, so the badge colours must not stay set.
    page.setColour(p.colour(state::slot::MainText));
}

} // namespace

state::MenuEntry showMainMenu(state::Program& p) {
    drawHeader(p);
    return resumeMainMenu(p);
}

state::MenuEntry resumeMainMenu(state::Program& p) {
    ui::showWindowTitle(p);
    armMenuKeyTraps(p);
    drawLowerPart(p);
    return runMenuPrompt(p);
}

} // namespace shell
