/*
 * Runs one table of UTF-8 titles through latin1Title and asciiTitle and compares both results byte
 * for byte with the expected strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/X11Window.h"

namespace {

// WM_NAME is ISO 8859-1 for every client; SDL is handed plain ASCII on X11.
TEST(WindowTitleText, KeepsWhatTheCodePageHasAndMarksTheRest) {
    struct Case {
        const char* utf8;
        std::string latin1;
        std::string ascii;
    };
    // An en dash becomes a hyphen in both. Any other character outside the target set gives a
    // single question mark, however many UTF-8 bytes it took, and so do the escape byte and the
    // stray 0xFF.
    const Case cases[] = {
        {"bodelab", "bodelab", "bodelab"},
        {"bodelab – RC-Tiefpass", "bodelab - RC-Tiefpass", "bodelab - RC-Tiefpass"},
        {"Größe ÄÖÜ µ°",
         "Gr\xF6\xDF"
         "e \xC4\xD6\xDC \xB5\xB0",
         "Gr??e ??? ??"},
        {"Φ ≈ π", "? ? ?", "? ? ?"},
        {"a\x1b[31mb\xff", "a?[31mb?", "a?[31mb?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::latin1Title(c.utf8), c.latin1) << c.utf8;
        EXPECT_EQ(platform::asciiTitle(c.utf8), c.ascii) << c.utf8;
    }
}

} // namespace
