/*
 * Compares the page before and after a drawing, pixel by pixel, and demands that each changed
 * pixel lies in the area the page reports as changed. The area gathers everything drawn since it
 * was last cleared, so the tests clear it right before the drawing they measure. A last test
 * covers the opposite side: what must leave the area empty, and how tightly it encloses two
 * pixels.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/DrawMacro.h"
#include "tests/PurePage.h"

namespace {

using Page = tests::PurePage;
using graphics::PageArea;

struct Drawing {
    std::string name;
    std::function<void(Page&)> draw;
    std::function<void(Page&)> prepare = [](Page&) {}; // drawn before, not counted
};

// A page with something on it everywhere, so that drawing in colour 0 changes pixels too.
Page busyPage() {
    Page page;
    for (int y = 0; y < graphics::PageHeight; y += 3) {
        // Rows 0, 3, 6 and so on get the colours 1, 4, 7, 10 and 13 in turn. Colour 15 is not
        // among them, so it can serve as a flood fill's border.
        page.line(0, y, graphics::PageWidth - 1, y, 1 + y % 15);
    }
    page.clearChangedArea();
    return page;
}

class ChangedAreaTest : public testing::TestWithParam<Drawing> {};

// A window sends only the changed area to the screen: a pixel changed outside it would stay
// wrong there until the next full frame.
TEST_P(ChangedAreaTest, HoldsEveryPixelTheDrawingChanged) {
    Page page = busyPage();
    GetParam().prepare(page);
    page.clearChangedArea();
    // This has to be a snapshot: compared with a view of the live page, no pixel would differ and
    // changed would stay 0.
    const auto before = page.attributes();
    GetParam().draw(page);
    const PageArea area = page.changedArea();
    int outside = 0;
    int changed = 0;
    for (int y = 0; y < graphics::PageHeight; ++y) {
        for (int x = 0; x < graphics::PageWidth; ++x) {
            const auto i = static_cast<std::size_t>(y * graphics::PageWidth + x);
            if (before[i] != page.attributes()[i]) {
                ++changed;
                // The edges right and bottom belong to the area themselves, hence > and not >=.
                outside += (x < area.left || x > area.right || y < area.top || y > area.bottom);
            }
        }
    }
    // Without this a drawing that did nothing would pass, as it has no pixel outside either.
    EXPECT_GT(changed, 0) << "the drawing should change something";
    EXPECT_EQ(outside, 0);
}

// The flood fill needs its prepared box: only colour 15 stops it, and the seed (230, 215) lies
// inside. The macro walks from (300, 300) round a rectangle back to its start, then over a peak at
// (310, 290) to (320, 300).
INSTANTIATE_TEST_SUITE_P(
    Drawings, ChangedAreaTest,
    testing::Values(Drawing{"Pixel", [](Page& p) { p.setPixel(639, 479, 14); }},
                    Drawing{"StyledLine", [](Page& p) { p.line(600, 10, 20, 400, 12, 0xF0F0); }},
                    Drawing{"Box", [](Page& p) { p.box(-5, 30, 700, 60, 0); }},
                    Drawing{"FilledBoxPastTheEdges",
                            [](Page& p) { p.filledBox(-20, -20, 30, 40, 13); }},
                    Drawing{"Circle", [](Page& p) { p.circle(630, 470, 25, 10); }},
                    Drawing{"Arc", [](Page& p) { p.arc(100, 100, 50, 11, 0.5, 2.0); }},
                    Drawing{"FloodFill", [](Page& p) { p.floodFill(230, 215, 9, 15); },
                            [](Page& p) { p.box(200, 200, 260, 230, 15); }},
                    Drawing{"GridText", [](Page& p) { p.printAt(30, 78, "abc"); }},
                    Drawing{"CellText", [](Page& p) { p.drawCellText(1, 1, 15, "Öl"); }},
                    Drawing{"PixelText", [](Page& p) { p.drawText(470, 630, 14, 34, 5, "MW"); }},
                    Drawing{"DrawMacro",
                            [](Page& p) {
                                graphics::DrawMacro draw;
                                p.setPen({300, 300});
                                EXPECT_FALSE(draw.run(p, "C4 R40 D30 L40 U30 E10 F10"));
                            }},
                    Drawing{"ClearScreen", [](Page& p) { p.clearScreen(); }},
                    Drawing{"NewBackground",
                            [](Page& p) {
                                p.setColour(15, 1);
                                // Only one pixel's attribute changes, but all of attribute 0 look
                                // new.
                                EXPECT_EQ(p.changedArea(), PageArea::whole());
                                // Row 0 was drawn in colour 1, so colour 2 is a real change here
                                // and satisfies the check that something changed.
                                p.setPixel(1, 0, 2);
                            }}),
    [](const testing::TestParamInfo<Drawing>& paramInfo) { return paramInfo.param.name; });

TEST(ChangedArea, IsEmptyAfterClearingAndForDrawingOffThePageOrTheSameBackground) {
    Page page;
    EXPECT_EQ(page.changedArea(), PageArea::whole()) << "a new page is all new";
    page.clearChangedArea();
    EXPECT_TRUE(page.changedArea().empty());
    page.setPixel(-1, 5, 4);
    page.line(700, 10, 800, 10, 4);
    page.setColour(3, 0);
    EXPECT_TRUE(page.changedArea().empty());
    // The lower right pixel comes first, so the second one has to move the left and top edges and
    // leave the other two alone.
    page.setPixel(7, 9, 4);
    page.setPixel(3, 2, 4);
    EXPECT_EQ(page.changedArea(), (PageArea{3, 2, 7, 9}));
}

} // namespace
