/*
 * Checks the on-screen key bars against three things they must agree with: the keys a browser
 * event can produce, the texts the running program draws, and the prefixes the number entry
 * accepts. Each test asks ui::keyBarOf for a bar and walks its buttons. For the drawn texts the
 * program is run by script, and extentOf turns a logged text into the pixel range that a button's
 * area has to cover.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "filters/PrefixKeys.h"
#include "filters/PrefixTables.h"
#include "graphics/Cp437.h"
#include "graphics/Fonts.h"
#include "graphics/Canvas.h"
#include "platform/web/DomKeyMap.h"
#include "tests/shell/ShellScenario.h"
#include "ui/KeySets.h"

namespace {

using platform::KeyButton;
using platform::TapArea;
using ui::KeySet;

// Written out by hand: a new KeySet is checked by the first test only once it is added here.
constexpr auto AllSets = std::to_array<KeySet>({
    KeySet::Menu,
    KeySet::ColourMenu,
    KeySet::ExitQuestion,
    KeySet::AnyKey,
    KeySet::Back,
    KeySet::ModeRc,
    KeySet::ModeRl,
    KeySet::ModeLc,
    KeySet::Number,
    KeySet::PrefixR,
    KeySet::PrefixC,
    KeySet::PrefixLRl,
    KeySet::PrefixLLc,
    KeySet::PrefixFg,
    KeySet::YesNo,
    KeySet::Result,
    KeySet::Measuring,
    KeySet::Wien,
    KeySet::WienEntry,
});

// The edges belong to the areas, so two areas that share a single pixel column overlap: a right
// edge of 10 meets a left edge of 10, but not one of 11.
bool overlap(const TapArea& a, const TapArea& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Every button must press a key a keyboard could press (the page sends it as one), and a set
// must never offer one key twice or two texts on top of each other.
TEST(KeySets, EveryButtonPressesAKeyTheKeyboardMakesOnceAndTapAreasLieApartOnThePage) {
    // Names must differ across all the sets, so this set lives outside the loop. Keys and areas
    // are compared within one bar only and start afresh for each.
    std::set<std::string_view> names;
    for (const KeySet set : AllSets) {
        const platform::KeyBar bar = ui::keyBarOf(set);
        SCOPED_TRACE(std::string(bar.name));
        EXPECT_TRUE(names.insert(bar.name).second) << "two sets share the name";
        EXPECT_FALSE(bar.buttons.empty());
        std::set<std::string_view> keys;
        std::vector<TapArea> areas;
        for (const KeyButton& b : bar.buttons) {
            SCOPED_TRACE(std::string(b.label));
            EXPECT_FALSE(b.label.empty());
            EXPECT_TRUE(keys.insert(b.key).second) << "key offered twice";
            // The key goes to its browser event and back, and must come out as the same key code.
            // The ASSERT ends the test when there is no event, because the next line dereferences
            // it.
            const auto dom = platform::domKeyOf(b.key);
            ASSERT_TRUE(dom.has_value());
            EXPECT_EQ(platform::keyOfDomEvent({*dom}), platform::KeyCode(b.key));
            // The area is optional: a button without one skips the checks of position.
            if (b.area) {
                const TapArea& a = *b.area;
                // The right and bottom edges are the last pixels inside the area, hence strictly
                // less than the page size.
                EXPECT_TRUE(0 <= a.left && a.left < a.right && a.right < graphics::PageWidth);
                EXPECT_TRUE(0 <= a.top && a.top < a.bottom && a.bottom < graphics::PageHeight);
                // Comparing with the areas collected so far covers each pair in the bar once.
                for (const TapArea& other : areas) {
                    EXPECT_FALSE(overlap(a, other));
                }
                areas.push_back(a);
            }
        }
    }
}

// Pixel x where `part` starts in a drawText record, and where it ends.
std::pair<int, int> extentOf(const graphics::TextRecord& r, std::string_view part) {
    // Widths are looked up by CP437 code, one byte per character, so both strings are converted
    // before searching. Counting in the unconverted text would go wrong at characters such as the
    // corner in \"<┘\", which take several bytes there.
    const std::string text = *graphics::toCp437(r.text);
    const std::string wanted = *graphics::toCp437(part);
    // Finds the first occurrence, so `part` has to be distinctive: \"n\" would already match in
    // \"Wollen\", which is why the exit question's case looks for \"/ n\".
    const auto at = text.find(wanted);
    EXPECT_NE(at, std::string::npos) << part << " not in " << r.text;
    const graphics::BitmapFont& font = *graphics::pixelFont(r.font);
    int x = r.columnOrX;
    int start = x;
    for (std::size_t i = 0; i < text.size() && i < at + wanted.size(); ++i) {
        if (i == at) {
            start = x;
        }
        // Each character advances by its glyph width plus the record's mode, which acts as extra
        // spacing. The cast keeps codes above 127 from becoming negative indexes.
        x += font.widths[static_cast<unsigned char>(text[i])] + r.mode;
    }
    // Takes off the spacing after the last character and makes the end inclusive. With x 100,
    // widths of 8 and mode 1, the third and fourth characters start at 118 and leave x at 136, so
    // the part ends at 134.
    return {start, x - 1 - r.mode};
}

// One text to tap and the button expected under it. `text` must equal the whole logged record,
// blanks included, and `part` must occur in it.
struct TappedText {
    std::string_view shot;
    KeySet set;
    std::string_view label; // the button whose area it is
    std::string_view text;  // the drawn text, as the shot's log holds it
    std::string_view part;  // what the user sees as the key
};

// A tap on what the page shows as the key lands in that key's area: the menu's lines, its key
// hints and the exit question's answers, as the screens really draw them.
TEST(KeySets, TapAreasCoverTheTextsThatShowTheirKeys) {
    // The menu is captured first; key 0 then brings up the exit question for the second shot.
    const auto run = shelltest::runProgram("wait 40\nshot menu\nkey 0\nwait 20\nshot exit\n");
    // A button can have several cases: the name \"RC - Tiefpass\" and the hint \"=  1\" must both
    // lie in the area of button 1.
    const auto cases = std::to_array<TappedText>({
        {"menu", KeySet::Menu, "1", "RC - Tiefpass", "RC - Tiefpass"},
        {"menu", KeySet::Menu, "1", "=  1", "1"},
        {"menu", KeySet::Menu, "4", "RL - Hochpass", "RL - Hochpass"},
        {"menu", KeySet::Menu, "7", "Wienglied", "Wienglied"},
        {"menu", KeySet::Menu, "7", "=  7", "7"},
        {"menu", KeySet::Menu, "F1", "* Wirkungsweise RC-Glieder  = F1 /F2 ", "F1"},
        {"menu", KeySet::Menu, "F2", "* Wirkungsweise RC-Glieder  = F1 /F2 ", "F2"},
        {"menu", KeySet::Menu, "F4", "* Wirkungsweise RL-Glieder  = F3 /F4 ", "F4"},
        {"menu", KeySet::Menu, "F5", "* Wirkungsweise LC-Glieder  = F5 /F6 ", "F5"},
        {"menu", KeySet::Menu, "F11", "* Hinweise Programm/Drucken = F11/F12", "F11"},
        {"menu", KeySet::Menu, "F12", "* Hinweise Programm/Drucken = F11/F12", "F12"},
        {"menu", KeySet::Menu, "f", "* Farbauswahl               = f      ", "f"},
        {"menu", KeySet::Menu, "0/⏎", "* Programmende              = 0  oder <┘", "0  oder"},
        {"exit", KeySet::ExitQuestion, "j",
         "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", "j"},
        {"exit", KeySet::ExitQuestion, "n",
         "=>    Wollen Sie das Programm wirklich verlassen  j oder      / n  ? ", "/ n"},
    });
    for (const TappedText& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " on " + std::string(c.text));
        const shot::Shot& shot = shelltest::shotNamed(run, c.shot);
        // Only records of kind Text will do, since extentOf takes columnOrX as a pixel position.
        const auto record =
            std::find_if(shot.textLog.begin(), shot.textLog.end(), [&](const auto& r) {
                return r.kind == graphics::TextRecord::Kind::Text && r.text == c.text;
            });
        ASSERT_NE(record, shot.textLog.end());
        const platform::KeyBar bar = ui::keyBarOf(c.set);
        const auto button = std::find_if(bar.buttons.begin(), bar.buttons.end(),
                                         [&](const KeyButton& b) { return b.label == c.label; });
        ASSERT_NE(button, bar.buttons.end());
        ASSERT_TRUE(button->area.has_value());
        const auto [left, right] = extentOf(*record, c.part);
        const TapArea& a = *button->area;
        // The area may be larger than the text but must contain it, from the record's y down to 11
        // pixels below, twelve rows in all.
        EXPECT_LE(a.left, left);
        EXPECT_GE(a.right, right);
        EXPECT_LE(a.top, record->rowOrY);
        EXPECT_GE(a.bottom, record->rowOrY + 11);
    }
}

// The prefix buttons are the prefixes the entry takes: none missing, none the entry refuses. (Upper
// case "K" is taken too; its button is "k".)
TEST(KeySets, PrefixButtonsAreThePrefixesTheEntryTakes) {
    // The candidates tried on both sides. A prefix that is not listed here goes unnoticed, whether
    // the entry takes it or a bar offers it.
    constexpr auto Letters = std::to_array<std::string_view>({"k", "M", "u", "n", "p", "m", "G"});
    for (const state::Dialog d : {state::Dialog::RC, state::Dialog::RL, state::Dialog::LC}) {
        for (const state::Quantity q :
             {state::Quantity::R, state::Quantity::C, state::Quantity::L, state::Quantity::fg}) {
            // The entry's own table decides which of the twelve pairs of dialog and quantity
            // count: a pair belongs in the test as soon as one letter has a row.
            const bool typed = std::any_of(Letters.begin(), Letters.end(), [&](auto letter) {
                return filters::prefixRow(d, q, letter).has_value();
            });
            if (!typed) {
                continue; // a quantity the dialog has no prefix for
            }
            const platform::KeyBar bar = ui::keyBarOf(filters::prefixKeys(d, q));
            SCOPED_TRACE(std::string(bar.name) + " in dialog " +
                         std::to_string(static_cast<int>(d)));
            for (const std::string_view letter : Letters) {
                const bool offered =
                    std::any_of(bar.buttons.begin(), bar.buttons.end(),
                                [&](const KeyButton& b) { return b.key == letter; });
                // Equality catches both faults: a button whose letter the entry refuses, and an
                // accepted letter without a button. The key is compared and not the label, as the
                // key is what a press delivers.
                EXPECT_EQ(offered, filters::prefixRow(d, q, letter).has_value()) << letter;
            }
            // Enter is no prefix, so the comparison of letters says nothing about it; every bar
            // tested here must have it as well.
            const bool enter = std::any_of(bar.buttons.begin(), bar.buttons.end(),
                                           [](const KeyButton& b) { return b.key == "\r"; });
            EXPECT_TRUE(enter);
        }
    }
}

} // namespace
