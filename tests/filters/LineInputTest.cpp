/*
 * Checks the line editor and the number readers that the dialogs use for their entries. Keys are
 * typed through the harness into ui::readLine, ui::readNumber or ui::readDecimalLine, and the
 * returned value is compared along with what stands on the page. The three treat a comma
 * differently: it ends a plain text, while the other two take it as a decimal point.
 */
#include <gtest/gtest.h>

#include <string>

#include "filters/ValueEntry.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Keys;
using harness::screenText;

// The text and the cells are given separately because the screen keeps the line as typed while the
// returned text is cut: 1,5 stays visible but yields only 1.
struct LineCase {
    const char* name;
    Keys keys; // Enter follows
    const char* text;
    const char* cells; // columns 10 to 17 of row 20 afterwards
};

class LineInput : public testing::TestWithParam<LineCase> {};

TEST_P(LineInput, EditsTheLineAndCutsTheEntryText) {
    const LineCase& c = GetParam();
    std::string text;
    const harness::Run run = harness::runOnDialogPage(
        Keys(c.keys).enter(), [&](state::Program& p) { text = ui::readLine(p, 20, 10, true); });
    ASSERT_TRUE(run.outcome.returned);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(screenText(run.log(), 20, 10, 8), c.cells);
    // Enter leaves the cursor at the start of the row below the entry.
    EXPECT_EQ(run.program().page.cursorRow(), 21);
    EXPECT_EQ(run.program().page.cursorColumn(), 1);
}

// The cells begin with the prompt "? ", so six remain for the typed text and the blanks after it.
// Those blanks show that Backspace, Left and Escape also clear the page, not just the text.
INSTANTIATE_TEST_SUITE_P(
    Filters, LineInput,
    testing::Values(
        LineCase{"plain", Keys().type("4.7"), "4.7", "? 4.7   "},
        LineCase{"backspace_blanks_the_last", Keys().type("123").key("Backspace").type("4"), "124",
                 "? 124   "},
        LineCase{"left_works_as_backspace", Keys().type("12").key("Left").key("Left"), "",
                 "?       "},
        LineCase{"escape_clears_the_line", Keys().type("987").key("Escape").type("5"), "5",
                 "? 5     "},
        LineCase{"comma_ends_the_text", Keys().type("1,5"), "1", "? 1,5   "},
        LineCase{"leading_blanks_skipped_trailing_kept", Keys().type("  k "), "k ", "?   k   "},
        LineCase{"quoted_text_keeps_its_comma", Keys().type("\"a,b\"c"), "a,b", "? \"a,b\"c"},
        LineCase{"typed_code_page_character_stays_utf8", Keys().type("µ"), "µ", "? µ     "}),
    [](const auto& row) { return std::string(row.param.name); });

// Of 300 typed digits the first 255 are kept, and the Enter after them must still end the entry.
TEST(LineInput, TakesAtMost255Characters) {
    std::string text;
    const harness::Run run =
        harness::runOnDialogPage(Keys().type(std::string(300, '7')).enter(),
                                 [&](state::Program& p) { text = ui::readLine(p, 20, 1, false); });
    ASSERT_TRUE(run.outcome.returned);
    EXPECT_EQ(text, std::string(255, '7'));
}

TEST(LineInput, NumbersAreTheLeadingNumberOfTheLine) {
    const struct {
        const char* typed;
        // Reading stops at the first character that no longer fits a number, so 1,5,3 gives 1.5
        // here, whereas the decimal text below keeps it whole as 1.5.3.
        float value;
    } cases[] = {{" 2.5e3x", 2500}, {"abc", 0},    {"1,5", 1.5F},   {"-12", -12},
                 {"1.5", 1.5F},     {"7,5E1", 75}, {"1,5,3", 1.5F}, {",5", 0.5F}};
    for (const auto& c : cases) {
        // Starting at -1 lets the 0 expected for abc prove that the call returned it.
        float value = -1;
        const harness::Run run =
            harness::runOnDialogPage(Keys().type(c.typed).enter(), [&](state::Program& p) {
                value = ui::readNumber(p, 17, 10, true);
            });
        ASSERT_TRUE(run.outcome.returned) << c.typed;
        EXPECT_FLOAT_EQ(value, c.value) << c.typed;
    }
}

// A number typed as text takes its commas as decimal points; the rest is as for any text entry.
TEST(LineInput, DecimalLinesTakeTheCommaAsThePoint) {
    const struct {
        const char* typed;
        const char* text;
    } cases[] = {{"4,7", "4.7"},      {"4.7", "4.7"},     {"  1,5 ", "1.5 "},
                 {"\"2,2\"x", "2.2"}, {"1,5,3", "1.5.3"}, {"abc", "abc"}};
    for (const auto& c : cases) {
        std::string text;
        const harness::Run run =
            harness::runOnDialogPage(Keys().type(c.typed).enter(), [&](state::Program& p) {
                text = ui::readDecimalLine(p, 20, 10, true);
            });
        ASSERT_TRUE(run.outcome.returned) << c.typed;
        EXPECT_EQ(text, c.text) << c.typed;
    }
}

// The underscore stands in the next cell while typing and leaves the page as it was.
TEST(LineInput, ShowsACursorAndRemovesIt) {
    const harness::Run run =
        harness::runOnDialogPage(Keys().type("12").shot("typing").enter().shot("done"),
                                 [&](state::Program& p) { ui::readLine(p, 20, 10, true); });
    const shot::Shot* typing = run.result.findShot("typing");
    const shot::Shot* done = run.result.findShot("done");
    ASSERT_TRUE(typing && done);
    // Column 14 is the cell after "? 12"; row 20 spans y 304 to 319.
    const int x = 8 * 13 + 3;
    const int y = 16 * 19 + 13;
    const int foreground = run.program().page.foreground();
    EXPECT_EQ(typing->attribute(x, y), foreground);
    EXPECT_NE(done->attribute(x, y), foreground);
    // A pixel near the top of the same cell, at y 306, serves as the reference for the page
    // colour.
    EXPECT_EQ(done->attribute(x, y), done->attribute(x, 16 * 19 + 2));
}

} // namespace
} // namespace filters
