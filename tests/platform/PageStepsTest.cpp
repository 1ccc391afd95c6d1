#include <gtest/gtest.h>

#include <stdexcept>

#include "graphics/Canvas.h"
#include "graphics/DrawMacro.h"
#include "platform/Page.h"

namespace platform {
namespace {

// A page whose check points are counted, optionally by a handler that throws.
struct CountedPage {
    graphics::Canvas canvas;
    int checkPoints = 0;
    bool throwing = false;
    Page page{canvas, [this] {
                  ++checkPoints;
                  if (throwing) {
                      throw std::runtime_error("from a handler");
                  }
              }};
};

TEST(PageSteps, EveryDrawingOperationEndsWithOneCheckPoint) {
    CountedPage c;
    Page& page = c.page;
    page.line(0, 0, 5, 5);
    page.printAt(1, 1, "text");
    page.drawText(10, 10, 1, 31, 0, "Wählen Sie !");
    EXPECT_EQ(c.checkPoints, 3);
    // Reading, the pen and the cursor are no steps.
    page.locate(3, 3);
    page.setPen({1, 1});
    EXPECT_EQ(page.attribute(1, 1), page.canvas().attribute(1, 1));
    EXPECT_EQ(c.checkPoints, 3);
    {
        Page::StepGuard step(page);
        page.line(0, 0, 5, 5);
        page.setPixel(1, 1);
        EXPECT_EQ(c.checkPoints, 3);
    }
    EXPECT_EQ(c.checkPoints, 4);
}

TEST(PageSteps, AWholeDrawStringIsOneStep) {
    CountedPage c;
    graphics::DrawMacro draw;
    ASSERT_FALSE(draw.run(c.page, "R5U5L5D5"));
    EXPECT_EQ(c.checkPoints, 1);
    // The same string on the bare drawing operations has no step at all.
    ASSERT_FALSE(draw.run(c.page.painter(), "R5U5L5D5"));
    EXPECT_EQ(c.checkPoints, 1);
}

// A key handler run at a step's check point may throw; the step's end must pass that on rather
// than end the program. A step left by an exception of its own has no check point.
TEST(PageSteps, StepCheckPointPassesOnAThrowingHandlerButNotWhileUnwinding) {
    CountedPage c;
    c.throwing = true;
    Page& page = c.page;
    const auto drawStep = [&] {
        Page::StepGuard step(page);
        page.setPixel(1, 1, 2);
    };
    EXPECT_THROW(drawStep(), std::runtime_error);
    EXPECT_EQ(c.checkPoints, 1);
    EXPECT_EQ(page.attribute(1, 1), 2);

    const auto failingStep = [&] {
        Page::StepGuard outer(page);
        Page::StepGuard inner(page);
        throw std::logic_error("inside the step");
    };
    EXPECT_THROW(failingStep(), std::logic_error);
    EXPECT_EQ(c.checkPoints, 1);

    // Both guards are gone: the next primitive is a step of its own again.
    EXPECT_THROW(page.setPixel(2, 2, 2), std::runtime_error);
    EXPECT_EQ(c.checkPoints, 2);
}

} // namespace
} // namespace platform
