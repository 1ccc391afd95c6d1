/*
 * Draws sample texts in the four pixel fonts down one page, adds arrow and key symbols and a row
 * of grid text, and saves the page as two PNG files, one at double size. The table drives the
 * loop, a running y puts each text below the one before, and the symbols start where the loop
 * ends. Each text must leave ink in its own rows. Saving comes last because both pictures read the
 * finished page.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/Palette.h"
#include "png/PngEncoder.h"
#include "shot/NewFile.h"
#include "tests/PurePage.h"

namespace graphics {
namespace {

using Page = tests::PurePage;

struct SampleLine {
    int font, mode;
    const char* text;
};

// Each font with the glyphs the program draws in it and some of the program's own lines.
const std::vector<SampleLine> SampleSheet = {
    {31, 1, " >>>>> Durchlasskurven (Bodediagramme) von RC/RL/LC - Hoch- und Tiefpässen <<<<< "},
    {31, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ÄÖÜ abcdefghijklmnopqrstuvwxyz äöüß 0123456789"},
    {31, 1,
     "zurück mit RETURN <┘   Wien-Brücken-Oszillator   U1 kleiner wählen !   F1/F2 neue Werte:"},
    {31, 0, "Uges<>  R1<>=  C1<>  ?¿ µΩΦπ√∙²° »«  ein »Velmarquist  «- Programm   \x0eTolv 03/06"},
    {35, 1,
     "  Die prinzipielle Wirkungsweise wird über die Tasten F1 bis F6 erklärt. Sie können dann "
     "alle möglichen"},
    {35, 0,
     "passcharakteristik. Die Phasendrehung von U2 zu Uges ist bei f = fo immer 0   . Bei f < fo"},
    {35, 1,
     "ABCDEFGHIJKLMNOPQRSTUVWXYZ ÄÖÜ abcdefghijklmnopqrstuvwxyz äöüß 0123456789 U1 UR Uc UL"},
    {32, 1, "                        Xc "},
    {32, 1, "U2 = Uc = U1∙─────────── = "},
    {32, 1, "                   R² + Xc²"},
    {32, 1, "      2∙π∙R∙C     "},
    {32, 1,
     "Φ=Phasenverschiebung U2/U1   fr=fg=1/(2∙π∙√(L∙C))   +180° -90° Rv zu groß \x18 \x1a f/Hz"},
    {32, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ÄÖÜ abcdefghijklmnopqrstuvwxyz äöüß 0123456789 µΩΦπ√∙²°"},
    {32, 0,
     "3. die gewünschten Seiten jeweils mit 'ALT' + 'G' abspeichern. Eine kleine Tonfolge "
     "bestätigt"},
    {34, 1, ">>>>                   Wien-Glied                   <<<<"},
    {34, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ ÄÖÜ abcdefghijklmnopqrstuvwxyz 0123456789"},
};

// Rows of the glyph box. The last branch serves both 31 and 35, so a font of another height needs
// its own branch, or the ink count covers the wrong rows.
int fontHeight(int font) {
    return font == 32 ? 8 : font == 34 ? 16 : 12;
}

// The Enter-key arrow and the key icons of the Wien legend, as the screens draw them.
void drawSymbols(Page& page, int y) {
    // drawText takes y before x. The tip piece goes 3 rows lower and the corner 1 row higher, so
    // that their rows 3 and 7 both meet row 6 of the dash at y + 6.
    page.drawText(y + 3, 8, 14, 31, 1, "\x07");
    page.drawText(y, 12, 14, 31, 1, "─");
    page.drawText(y - 1, 18, 14, 31, 1, "┘");
    const char* arrows[] = {"\x16", "\x15", "\x18", "\x17"};
    for (int i = 0; i < 4; ++i) {
        const int x = 40 + 15 * i;
        // The arrow is 7 pixels square and its frame 11, so an offset of 2 leaves one empty pixel
        // between them on each side.
        page.drawText(y + 2, x + 2, 11, 31, 1, arrows[i]);
        page.drawText(y, x, 11, 31, 1, "\x12");
    }
    page.drawText(y, 110, 14, 31, 1, "\x0d \x0e");
}

TEST(FontSampleSheet, WritesEveryFontAtOneAndTwoTimes) {
    Page page;
    page.open();
    page.setColour(15, 1);
    int y = 4;
    for (const SampleLine& line : SampleSheet) {
        page.drawText(y, 4, 14, line.font, line.mode, line.text);
        int inked = 0;
        for (int row = y; row < y + fontHeight(line.font); ++row) {
            for (int x = 0; x < PageWidth; ++x) {
                inked += page.attribute(x, row) == 14;
            }
        }
        // EXPECT lets the loop go on, so a text without ink still leaves a sheet to look at.
        EXPECT_GT(inked, 0) << line.text;
        y += fontHeight(line.font) + 4;
    }
    drawSymbols(page, y + 2);
    page.printAt(28, 1, "Raster: äöüÄÖÜß µΩΦπ√∙·²° »«¿ ─┘═ ↑↓→← ☺ ░▒▓ ╔═╗║╚═╝ 0123456789");

    const std::filesystem::path dir = std::filesystem::path(BODELAB_BINARY_DIR) / "font-samples";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(shot::writeNewFile(dir / "fonts.png", png::encodePage(page)));

    constexpr int Scale = 2;
    std::vector<std::uint8_t> doubled(
        static_cast<std::size_t>(PageWidth * PageHeight * Scale * Scale));
    for (int py = 0; py < PageHeight * Scale; ++py) {
        for (int px = 0; px < PageWidth * Scale; ++px) {
            // Integer division repeats each page pixel: columns 0 and 1 both read page column 0,
            // columns 2 and 3 read column 1, and rows do the same.
            doubled[static_cast<std::size_t>(py * PageWidth * Scale + px)] =
                page.attribute(px / Scale, py / Scale);
        }
    }
    std::array<Rgb, 16> palette{};
    for (int a = 0; a < 16; ++a) {
        // The doubled picture stores attributes as palette indices, so entry a must be the colour
        // shown for attribute a.
        palette[static_cast<std::size_t>(a)] = shownColour(a, page.backgroundEga());
    }
    ASSERT_TRUE(shot::writeNewFile(dir / "fonts-2x.png",
                                   png::encodeIndexed({PageWidth * Scale, PageHeight * Scale,
                                                       palette, doubled, std::nullopt})));
}

} // namespace
} // namespace graphics
