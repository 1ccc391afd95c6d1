#include "shell/Startup.h"

#include <array>
#include <string>

#include "graphics/Fonts.h"
#include "shell/ColourSchemes.h"
#include "shell/MainMenu.h"
#include "shell/Version.h"
#include "ui/KeySets.h"

namespace shell {
namespace {

bool textRendererReady() {
    constexpr std::array<int, 4> Fonts = {31, 32, 34, 35};
    for (int font : Fonts) {
        if (graphics::pixelFont(font) == nullptr) {
            return false;
        }
    }
    return true;
}

void reportMissingFonts(state::Program& p) {
    p.page.printAt(1, 1, "Die Schriften für die Textausgabe fehlen.");
    p.page.printAt(2, 1, "Programmende mit beliebiger Taste.");
    const ui::ShownKeys keys(p, ui::KeySet::AnyKey);
    p.machine.waitKey();
}

} // namespace

void runBodelab(state::Program& p, ColourScheme startScheme) {
    p.tones = state::ToneTable{};
    p.versionText = std::string("\x0e").append(VersionName); // glyph 14: a circled C in font 31
    applyColourScheme(p, startScheme);
    p.page.open();
    p.draw.reset();
    if (!textRendererReady()) {
        reportMissingFonts(p);
        return;
    }

    // Every screen hands back which menu entry comes next; no screen calls another's entry.
    state::MenuEntry next = state::MenuEntry::Full;
    while (next != state::MenuEntry::Leave) {
        next = next == state::MenuEntry::Full ? showMainMenu(p) : resumeMainMenu(p);
    }
    p.machine.drainTones(); // the closing signal is heard to its end
}

} // namespace shell
