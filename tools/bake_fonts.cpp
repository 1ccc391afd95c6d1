// Bakes the program's bitmap fonts into a C++ source file, so that the binary reads no font file at
// run time. Usage: bake_fonts GLYPH_ART_DIR OUTPUT.cpp
//
// The 8 x 16 grid font comes from GNU Unifont. The pixel fonts are rendered in monochrome with
// FreeType's native hinting from DejaVu (31, 34, 35) and from the misc-fixed 6x9 bitmap font (32),
// then set to the program's widths. Glyphs no source has are drawn by hand in GLYPH_ART_DIR.
#include "graphics/Cp437.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int MaxRows = 16;
constexpr int MaxColumns = 16;

struct Glyph {
    int width = 0;
    std::array<std::uint16_t, MaxRows> rows{}; // bit 15 is the leftmost pixel

    bool pixel(int x, int y) const {
        const unsigned bits = rows[static_cast<std::size_t>(y)];
        return ((bits >> static_cast<unsigned>(15 - x)) & 1U) != 0U;
    }
    void set(int x, int y) {
        rows[static_cast<std::size_t>(y)] |= static_cast<std::uint16_t>(0x8000U >> x);
    }
};

struct Font {
    int height = 0;
    int lastCode = 255;
    std::array<Glyph, 256> glyphs{};
};

// Which Unicode character each code page 437 code shows: the program's own table.
const std::array<char32_t, 256>& Cp437Unicode = graphics::cp437Table();

[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error(message);
}

// The codes of a UTF-8 text, each character looked up in the code page.
std::vector<int> codesOf(std::string_view utf8) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto character = graphics::decodeUtf8(utf8.substr(i));
        if (!character) {
            fail("not UTF-8 at byte " + std::to_string(i) + " of \"" + std::string(utf8) + "\"");
        }
        const std::size_t length = character->length;
        const auto* found =
            std::find(Cp437Unicode.begin() + 1, Cp437Unicode.end(), character->codePoint);
        if (found == Cp437Unicode.end()) {
            fail("no code page 437 code for \"" + std::string(utf8.substr(i, length)) + "\"");
        }
        codes.push_back(static_cast<int>(found - Cp437Unicode.begin()));
        i += length;
    }
    return codes;
}

std::string describe(int code) {
    std::ostringstream s;
    s << code << " (U+" << std::hex << std::uppercase << std::setw(4) << std::setfill('0')
      << static_cast<std::uint32_t>(Cp437Unicode[static_cast<std::size_t>(code)]) << ")";
    return s.str();
}

// ---------------------------------------------------------------------------------------------
// Hand-drawn glyphs. A file holds glyphs of one font:
//
//   // comment
//   glyph 7 width 6        (or a character in quotes: glyph "1" width 5)
//   ....#.                 exactly one row per pixel row of the font, '#' set, '.' clear
//
// Files: grid.txt and font<N>.txt for the pixel fonts; each is optional.

std::string trimmed(std::string_view s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    return std::string(s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1));
}

std::map<int, Glyph> readGlyphArt(const fs::path& file, int height) {
    std::map<int, Glyph> art;
    std::ifstream in(file);
    if (!in) {
        fail("cannot read " + file.string());
    }
    std::string line;
    int lineNumber = 0;
    const auto where = [&] { return file.string() + ":" + std::to_string(lineNumber) + ": "; };
    std::optional<int> code;
    Glyph glyph;
    int row = 0;
    const auto finish = [&] {
        if (code && row != height) {
            fail(where() + "glyph " + std::to_string(*code) + " has " + std::to_string(row) +
                 " rows, the font has " + std::to_string(height));
        }
        if (code) {
            art[*code] = glyph;
        }
        code.reset();
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string text = trimmed(line.substr(0, line.find("//")));
        if (text.empty()) {
            continue;
        }
        if (text.rfind("glyph", 0) == 0) {
            finish();
            std::istringstream header(text.substr(5));
            std::string name, widthWord;
            int width = -1;
            header >> name >> widthWord >> width;
            if (widthWord != "width" || width < 0 || width > 255 || !header.eof()) {
                fail(where() + "expected: glyph CODE width N");
            }
            int c = -1;
            if (name.size() >= 3 && name.front() == '"' && name.back() == '"') {
                const auto codes = codesOf(std::string_view(name).substr(1, name.size() - 2));
                c = codes.size() == 1 ? codes.front() : -1;
            } else if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
                c = std::stoi(name);
            }
            if (c < 0 || c > 255) {
                fail(where() + "not a code or one quoted character: " + name);
            }
            if (art.count(c) != 0) {
                fail(where() + "glyph " + std::to_string(c) + " is drawn twice");
            }
            code = c;
            glyph = Glyph{width, {}};
            row = 0;
            continue;
        }
        if (!code || text.find_first_not_of(".#") != std::string::npos) {
            fail(where() + "expected a glyph header or a row of '.' and '#'");
        }
        if (row >= height || text.size() > static_cast<std::size_t>(MaxColumns)) {
            fail(where() + "row outside the glyph's " + std::to_string(MaxColumns) + " x " +
                 std::to_string(height) + " pixels");
        }
        for (std::size_t x = 0; x < text.size(); ++x) {
            if (text[x] == '#') {
                glyph.set(static_cast<int>(x), row);
            }
        }
        ++row;
    }
    finish();
    return art;
}

// ---------------------------------------------------------------------------------------------
// The grid font from Unifont's hex file: one line per character, "XXXX:" and 32 hex digits for an
// 8 x 16 glyph.

Font bakeGridFont(const fs::path& hexFile) {
    std::ifstream in(hexFile);
    if (!in) {
        fail("cannot read " + hexFile.string() + " (Debian package unifont)");
    }
    std::map<char32_t, std::vector<int>> wanted;
    for (int code = 1; code < 256; ++code) {
        wanted[Cp437Unicode[static_cast<std::size_t>(code)]].push_back(code);
    }
    Font font;
    font.height = 16;
    std::set<int> found{0};
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos || line.size() - colon - 1 < 32) {
            continue;
        }
        const auto it =
            wanted.find(static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16)));
        if (it == wanted.end() || line.size() - colon - 1 != 32) {
            continue; // not in the code page, or a 16-pixel-wide glyph
        }
        Glyph glyph{8, {}};
        for (std::size_t r = 0; r < 16; ++r) {
            const auto byte = std::stoul(line.substr(colon + 1 + 2 * r, 2), nullptr, 16);
            glyph.rows[r] = static_cast<std::uint16_t>(byte << 8);
        }
        for (int code : it->second) {
            font.glyphs[static_cast<std::size_t>(code)] = glyph;
            found.insert(code);
        }
    }
    font.glyphs[0] = Glyph{8, {}};
    for (int code = 0; code < 256; ++code) {
        if (found.count(code) == 0) {
            fail(hexFile.string() + " has no 8 x 16 glyph for code " + describe(code));
        }
    }
    return font;
}

// ---------------------------------------------------------------------------------------------
// Pixel fonts rendered with FreeType.

struct FixedWidth {
    std::string_view characters; // UTF-8
    int width;
};

struct WidthRange {
    std::string_view characters; // UTF-8
    int lo, hi;
};

struct PixelFontRecipe {
    int number;
    const char* source;
    int pixelWidth, pixelHeight; // 0, 0: the source's own bitmap size
    int height;
    int baseline; // pixel rows above the baseline
    int lastCode;
    // Codes above lastCode the font has all the same (the rest up there stay empty).
    std::vector<int> extraCodes;
    // Glyphs at most this wide are set tight: ink from the left edge, one blank column after it.
    int tightInkWidth;
    std::vector<WidthRange> ranges; // widths clamped into [lo, hi]
    std::vector<FixedWidth> fixed;  // applied last
};

// The pixel fonts show a circled R and C at 13 and 14 and a left-pointing triangle at 7, where
// the code page has musical notes and a bullet.
constexpr std::array<std::pair<int, char32_t>, 3> PixelFontSymbols = {
    {{7, 0x25C4}, {13, 0x00AE}, {14, 0x00A9}}};

constexpr std::string_view Capitals = "ABCDEFGHKLNOPQRSTUVXYZÄÖÜ"; // I, J, M and W keep their own
constexpr std::string_view Digits = "0123456789";

const fs::path DejaVu = "/usr/share/fonts/truetype/dejavu";
const fs::path MiscFixed = "/usr/share/fonts/X11/misc";

std::vector<PixelFontRecipe> recipes() {
    return {
        // Bold: DejaVu Sans Bold, narrowed a little so that lower case comes out 7 wide.
        {.number = 31,
         .source = "DejaVuSans-Bold.ttf",
         .pixelWidth = 10,
         .pixelHeight = 11,
         .height = 12,
         .baseline = 10,
         .lastCode = 255,
         .extraCodes = {},
         .tightInkWidth = 0,
         .ranges = {{Capitals, 7, 9}},
         .fixed = {{" \u00A0", 4}, {Digits, 7}, {"1", 5}, {"i", 3}, {":", 3}, {"=", 7}}},
        // Small: misc-fixed 6x9, a bitmap font drawn for this size, without its accent row; the
        // narrow letters are set tight, so that the long help lines fit the page.
        {.number = 32,
         .source = "6x9.pcf.gz",
         .pixelWidth = 0,
         .pixelHeight = 0,
         .height = 8,
         .baseline = 6,
         .lastCode = 255,
         .extraCodes = {},
         .tightInkWidth = 3,
         .ranges = {},
         .fixed = {{" \u00A0", 4}, {"1", 4}, {"i", 2}, {"frt", 5}}},
        // Bold and tall: DejaVu Sans Bold, stretched upright.
        {.number = 34,
         .source = "DejaVuSans-Bold.ttf",
         .pixelWidth = 11,
         .pixelHeight = 14,
         .height = 16,
         .baseline = 13,
         .lastCode = 225,
         .extraCodes = {},
         .tightInkWidth = 0,
         .ranges = {{Capitals, 8, 9}},
         .fixed = {{" ", 8}, {Digits, 7}, {"M", 11}}},
        // Thin: DejaVu Sans Condensed, one-pixel strokes.
        {.number = 35,
         .source = "DejaVuSansCondensed.ttf",
         .pixelWidth = 0,
         .pixelHeight = 11,
         .height = 12,
         .baseline = 10,
         .lastCode = 225,
         // The phase angle's capital phi, which the prose of the explanations names.
         .extraCodes = {232},
         .tightInkWidth = 0,
         .ranges = {{Capitals, 6, 8}},
         // "ü", "q" and "O" without their right blank column: the last description line of the
         // Wien screen ends clear of the voltage arrow beside it, while the degree signs that
         // the lines above it place after their digits (no "ü", "q" or "O" before them) stay.
         .fixed = {{" ", 3}, {Digits, 6}, {"1", 4}, {"i.", 2}, {"-", 3}, {"üq", 5}, {"O", 7}}},
    };
}

struct FreeType {
    FT_Library library = nullptr;
    FreeType() {
        if (FT_Init_FreeType(&library) != 0) {
            fail("FreeType cannot start");
        }
    }
    ~FreeType() { FT_Done_FreeType(library); }
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;
};

struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

Face openFace(const FreeType& freeType, const PixelFontRecipe& recipe) {
    const fs::path dir = std::string_view(recipe.source).ends_with(".pcf.gz") ? MiscFixed : DejaVu;
    const fs::path file = dir / recipe.source;
    FT_Face raw = nullptr;
    if (!fs::exists(file) || FT_New_Face(freeType.library, file.c_str(), 0, &raw) != 0) {
        fail("cannot read " + file.string() + " (Debian package " +
             (dir == DejaVu ? "fonts-dejavu-core or fonts-dejavu-extra" : "xfonts-base") + ")");
    }
    Face face(raw);
    const FT_Error sized = FT_IS_SCALABLE(raw)
                               ? FT_Set_Pixel_Sizes(raw, static_cast<FT_UInt>(recipe.pixelWidth),
                                                    static_cast<FT_UInt>(recipe.pixelHeight))
                               : FT_Select_Size(raw, 0);
    if (sized != 0) {
        fail("cannot size " + file.string());
    }
    return face;
}

struct Rendered {
    Glyph glyph;
    bool cut = false; // some ink lay outside the glyph box
};

// Ink outside the glyph box is cut, except that a glyph lying wholly below or above it (an
// underscore set under the descent) is moved just inside, so that it does not vanish.
std::optional<Rendered> render(FT_Face face, char32_t character, const PixelFontRecipe& recipe) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    std::vector<std::pair<int, int>> ink;
    for (unsigned r = 0; r < bitmap.rows; ++r) {
        const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(r) * bitmap.pitch;
        for (unsigned k = 0; k < bitmap.width; ++k) {
            if ((bits[k >> 3] & (0x80U >> (k & 7))) != 0) {
                ink.emplace_back(std::max(0, slot->bitmap_left) + static_cast<int>(k),
                                 recipe.baseline - slot->bitmap_top + static_cast<int>(r));
            }
        }
    }
    int top = recipe.height, bottom = -1;
    for (const auto& [x, y] : ink) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const int shift = top >= recipe.height ? recipe.height - 1 - bottom : bottom < 0 ? -top : 0;
    Rendered out;
    out.glyph.width = static_cast<int>((slot->advance.x + 32) >> 6);
    for (const auto& [x, y] : ink) {
        if (x >= MaxColumns || y + shift < 0 || y + shift >= recipe.height) {
            out.cut = true;
        } else {
            out.glyph.set(x, y + shift);
        }
    }
    return out;
}

struct Ink {
    int left = MaxColumns, right = -1; // columns of the leftmost and rightmost set pixel
    bool empty() const { return right < left; }
    int width() const { return empty() ? 0 : right - left + 1; }
};

Ink inkOf(const Glyph& glyph, int height) {
    Ink ink;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < MaxColumns; ++x) {
            if (glyph.pixel(x, y)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

void shiftLeft(Glyph& glyph, int columns) {
    for (auto& row : glyph.rows) {
        row = static_cast<std::uint16_t>(row << columns);
    }
}

bool isBoxDrawing(int code) {
    return code >= 176 && code <= 223;
}

// Gives a rendered glyph the width its font asks for. The ink keeps its place (the sources set a
// blank column on the left of most glyphs, not on the right) unless it would reach past the new
// width; then it moves left just enough.
void setWidth(Glyph& glyph, int width, int height, int code, int font) {
    const Ink ink = inkOf(glyph, height);
    const bool unchanged = glyph.width == width;
    glyph.width = width;
    if (unchanged || ink.empty()) {
        return;
    }
    if (ink.width() > width) {
        fail("font " + std::to_string(font) + ": glyph " + describe(code) + " is " +
             std::to_string(ink.width()) + " pixels wide, too wide for width " +
             std::to_string(width) + "; draw it in font" + std::to_string(font) + ".txt");
    }
    shiftLeft(glyph, std::max(0, ink.right + 1 - width));
}

Font bakePixelFont(const FreeType& freeType, const PixelFontRecipe& recipe,
                   const std::map<int, Glyph>& art, std::vector<std::string>& notes) {
    Face face = openFace(freeType, recipe);
    Font font;
    font.height = recipe.height;
    font.lastCode = recipe.lastCode;
    std::vector<int> missing, cut;
    std::vector<int> baked;
    for (int code = 1; code <= recipe.lastCode; ++code) {
        baked.push_back(code);
    }
    baked.insert(baked.end(), recipe.extraCodes.begin(), recipe.extraCodes.end());
    for (const int code : baked) {
        if (art.count(code) != 0) {
            continue;
        }
        char32_t character = Cp437Unicode[static_cast<std::size_t>(code)];
        for (const auto& [symbolCode, symbol] : PixelFontSymbols) {
            character = symbolCode == code ? symbol : character;
        }
        const auto rendered = render(face.get(), character, recipe);
        if (!rendered) {
            missing.push_back(code);
            continue;
        }
        Glyph glyph = rendered->glyph;
        const Ink ink = inkOf(glyph, recipe.height);
        if (ink.width() > 0 && ink.width() <= recipe.tightInkWidth && !isBoxDrawing(code)) {
            shiftLeft(glyph, ink.left);
            glyph.width = ink.width() + 1;
        }
        font.glyphs[static_cast<std::size_t>(code)] = glyph;
        if (rendered->cut && !isBoxDrawing(code)) {
            cut.push_back(code); // box drawing reaches above and below every line: cut as expected
        }
    }
    const auto widthOf = [&](int code) {
        return font.glyphs[static_cast<std::size_t>(code)].width;
    };
    const auto inFont = [&](int code) {
        return code <= recipe.lastCode ||
               std::ranges::find(recipe.extraCodes, code) != recipe.extraCodes.end();
    };
    const auto apply = [&](int code, int width) {
        if (art.count(code) == 0 && inFont(code)) {
            setWidth(font.glyphs[static_cast<std::size_t>(code)], width, recipe.height, code,
                     recipe.number);
        }
    };
    for (const auto& range : recipe.ranges) {
        for (int code : codesOf(range.characters)) {
            apply(code, std::clamp(widthOf(code), range.lo, range.hi));
        }
    }
    for (const auto& fixed : recipe.fixed) {
        for (int code : codesOf(fixed.characters)) {
            apply(code, fixed.width);
        }
    }
    font.glyphs[0] = Glyph{widthOf(32), {}};
    for (const auto& [code, glyph] : art) {
        if (inFont(code)) {
            font.glyphs[static_cast<std::size_t>(code)] = glyph;
        }
    }
    const auto list = [](const std::vector<int>& codes) {
        std::string s;
        for (int code : codes) {
            s += " " + std::to_string(code);
        }
        return s;
    };
    if (!missing.empty()) {
        notes.push_back("font " + std::to_string(recipe.number) + ": blank, the source lacks" +
                        list(missing));
    }
    if (!cut.empty()) {
        notes.push_back("font " + std::to_string(recipe.number) + ": cut to the glyph box" +
                        list(cut));
    }
    return font;
}

// ---------------------------------------------------------------------------------------------
// The generated source.

void writeFont(std::ostream& out, const char* name, const Font& font) {
    out << "constexpr BitmapFont " << name << "{\n    " << font.height << ",\n    " << font.lastCode
        << ",\n    {{";
    for (int code = 0; code < 256; ++code) {
        // Above lastCode only the extra codes have a glyph; every other one is empty.
        const int width = font.glyphs[static_cast<std::size_t>(code)].width;
        out << (code % 16 == 0 ? "\n        " : " ") << width << ",";
    }
    out << "\n    }},\n    {{\n";
    out << std::hex << std::uppercase << std::setfill('0');
    for (int code = 0; code < 256; ++code) {
        out << "        {{";
        for (int r = 0; r < MaxRows; ++r) {
            const bool inside = r < font.height;
            out << (r == 0 ? "" : ", ") << "0x" << std::setw(4)
                << (inside ? font.glyphs[static_cast<std::size_t>(code)]
                                 .rows[static_cast<std::size_t>(r)]
                           : 0U);
        }
        out << "}}, // " << std::dec << code << std::hex << "\n";
    }
    out << std::dec << "    }}};\n\n";
}

void writeSource(const fs::path& output, const Font& grid,
                 const std::vector<std::pair<int, Font>>& pixel) {
    std::ostringstream out;
    out << "// Generated by tools/bake_fonts.cpp at build time; do not edit.\n"
           "#include \"graphics/Fonts.h\"\n\n"
           "namespace graphics {\nnamespace {\n\n";
    writeFont(out, "Grid", grid);
    for (const auto& [number, font] : pixel) {
        writeFont(out, ("Font" + std::to_string(number)).c_str(), font);
    }
    out << "} // namespace\n\n"
           "const BitmapFont& gridFont() { return Grid; }\n\n"
           "const BitmapFont* pixelFont(int number) {\n"
           "    switch (number) {\n";
    for (const auto& entry : pixel) {
        out << "    case " << entry.first << ":\n        return &Font" << entry.first << ";\n";
    }
    out << "    default:\n        return nullptr;\n    }\n}\n\n} // namespace graphics\n";

    const fs::path partial = output.string() + ".partial";
    {
        std::ofstream file(partial, std::ios::binary);
        file << out.str();
        if (!file.flush()) {
            fail("cannot write " + partial.string());
        }
    }
    fs::rename(partial, output); // never leave a half-written file behind for the next build
}

void run(const fs::path& artDir, const fs::path& output) {
    if (!fs::is_directory(artDir)) {
        fail("no glyph folder " + artDir.string());
    }
    std::set<std::string> known{"grid.txt"};
    for (const auto& recipe : recipes()) {
        known.insert("font" + std::to_string(recipe.number) + ".txt");
    }
    for (const auto& entry : fs::directory_iterator(artDir)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".txt" && known.count(name) == 0) {
            fail("unexpected glyph file " + entry.path().string());
        }
    }
    const auto artOf = [&](const std::string& name, int height) {
        const fs::path file = artDir / name;
        return fs::exists(file) ? readGlyphArt(file, height) : std::map<int, Glyph>{};
    };

    Font grid = bakeGridFont("/usr/share/unifont/unifont.hex");
    for (const auto& [code, glyph] : artOf("grid.txt", grid.height)) {
        grid.glyphs[static_cast<std::size_t>(code)] = glyph;
    }
    FreeType freeType;
    std::vector<std::string> notes;
    std::vector<std::pair<int, Font>> pixel;
    for (const auto& recipe : recipes()) {
        const auto art = artOf("font" + std::to_string(recipe.number) + ".txt", recipe.height);
        pixel.emplace_back(recipe.number, bakePixelFont(freeType, recipe, art, notes));
    }
    writeSource(output, grid, pixel);
    for (const auto& note : notes) {
        std::printf("bake_fonts: %s\n", note.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake_fonts GLYPH_ART_DIR OUTPUT.cpp\n");
        return 2;
    }
    try {
        run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bake_fonts: %s\n", e.what());
        return 1;
    }
    return 0;
}
