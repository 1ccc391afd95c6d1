#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/TextLog.h"
#include "tests/PurePage.h"

namespace {

using Page = tests::PurePage;

std::vector<std::string> texts(const graphics::TextLog& log) {
    std::vector<std::string> out;
    for (const graphics::TextRecord& r : log.records()) {
        out.push_back(r.text);
    }
    return out;
}

// The log keeps what the page shows: a later text of the same kind at the same place replaces an
// earlier one and moves to the end; other kinds and other places stay.
TEST(TextLog, KeepsTheLastTextOfAKindAtEachPlace) {
    Page page;
    graphics::TextLog log;
    page.setTextSink(&log);
    page.printAt(5, 33, "?");
    page.printAt(1, 1, "title");
    page.drawCellText(5, 33, 7, "cell");
    page.drawText(64, 256, 4, 31, 0, "pixel");
    page.drawText(64, 256, 4, 32, 1, "pixel in another font");
    page.drawText(65, 256, 4, 31, 0, "one pixel lower");
    page.printAt(5, 33, "¿");
    EXPECT_EQ(texts(log), (std::vector<std::string>{"title", "cell", "pixel in another font",
                                                    "one pixel lower", "¿"}));
}

TEST(TextLog, BlinkingForHoursLeavesOneEntry) {
    Page page;
    graphics::TextLog log;
    page.setTextSink(&log);
    page.printAt(3, 3, "Wählen Sie !");
    for (int blink = 0; blink < 100'000; ++blink) {
        page.drawText(390, 560, blink % 2 == 0 ? 4 : 15, 31, 0, blink % 4 < 2 ? "?" : "¿");
    }
    ASSERT_EQ(log.records().size(), 2U);
    EXPECT_EQ(log.records()[1].attribute, 15);
    EXPECT_EQ(log.records()[1].text, "¿");
}

} // namespace
