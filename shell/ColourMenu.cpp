/*
 * Lists five colour schemes in the lower panel, waits for a key, applies the scheme it names and
 * empties the panel again. The screen only rewrites colour slots through applyColourScheme; what
 * is already drawn elsewhere keeps its old colours until the menu is drawn anew, which the
 * returned entry asks for.
 */
#include "shell/ColourMenu.h"

#include <array>
#include <optional>

#include "graphics/Cp437.h"
#include "platform/Keys.h"
#include "shell/ColourSchemes.h"
#include "ui/BlinkCycle.h"
#include "ui/EnterArrow.h"

namespace shell {
namespace {

constexpr int Font = 31;
constexpr int Mode = 1;

// The key member is only the label printed on the right. schemeOfKey does the matching, so a
// changed key has to be changed in both places.
struct SchemeChoice {
    int y;
    const char* description;
    const char* key;
};

constexpr std::array<SchemeChoice, 5> Choices = {{
    {360, "* Farbdarstellung in vollen Farben                        ", "=  RETURN = "},
    {375, "* Hintergrund weiß,    sonst farbig für Windows-Farbdruck ", "=  c "},
    {390, "* Hintergrund schwarz, sonst farbig ", "=  f "},
    {405, "* Hintergrund weiß, Schrift und Darstellungen schwarz - einfarbig", "=  s "},
    {420, "* Hintergrund schwarz, Schrift und Darstellungen weiß - einfarbig", "=  w "},
}};

// Only the five keys in lower case (and Enter) choose a scheme.
std::optional<ColourScheme> schemeOfKey(const platform::KeyCode& key) {
    if (key == platform::key::Enter) {
        return ColourScheme::FullColour;
    }
    if (key == "c") {
        return ColourScheme::WhiteBackground;
    }
    if (key == "f") {
        return ColourScheme::BlackBackground;
    }
    if (key == "s") {
        return ColourScheme::WhiteMono;
    }
    if (key == "w") {
        return ColourScheme::BlackMono;
    }
    // Another key selects nothing, and the colours stay as they were.
    return std::nullopt;
}

// The box ends at y 462, so the line at y 463 survives the clearing.
void clearPanel(state::Program& p) {
    p.page.filledBox(1, 344, 638, 462, p.colour(state::slot::Background));
}

} // namespace

state::MenuEntry showColourMenu(state::Program& p) {
    auto& page = p.page;
    clearPanel(p);
    const int text = p.colour(state::slot::MainText);
    for (const SchemeChoice& c : Choices) {
        page.drawText(c.y, 30, text, Font, Mode, c.description);
    }
    for (const SchemeChoice& c : Choices) {
        page.drawText(c.y, 470, text, Font, Mode, c.key);
    }
    ui::drawEnterArrow(p, 360, 558, text);
    page.line(0, 463, 639, 463, text);

    const std::string key = ui::blinkUntilKey(
        p, ui::questionMarkCycle(390, 560, state::slot::Question, state::slot::KeyHints),
        ui::KeySet::ColourMenu);
    // The key is a code page 437 code (a typed "ä" is 132), not text in the source's encoding.
    page.printAt(27, 73, graphics::cp437ToUtf8(key), graphics::LineEnd::No);
    // This comes before the last clearPanel, which looks up the background slot afresh and so
    // already fills with the chosen scheme's colour.
    if (const auto scheme = schemeOfKey(key)) {
        applyColourScheme(p, *scheme);
    }
    clearPanel(p);
    return state::MenuEntry::Full;
}

} // namespace shell
