/*
 * Draws the diagram string of each explanation screen on a headless backend, expecting no error
 * and a final drawing angle of 0, then checks where a malformed string is reported.
 */
#include <gtest/gtest.h>

#include "explain/Diagram.h"
#include "explain/Screens.h"
#include "platform/HeadlessBackend.h"

namespace explain {
namespace {

TEST(ExplanationDiagrams, EveryScreensStringsDrawWithoutAFaultAndEndAtAngleZero) {
    platform::HeadlessBackend backend;
    for (int kind = 1; kind <= 6; ++kind) {
        // A fresh program for each screen keeps a leftover angle from reaching the next one.
        shell::Program p(backend);
        const auto error = drawDiagram(p, explanationScreen(kind).diagram);
        EXPECT_FALSE(error) << "F" << kind << ": " << (error ? error->message : "") << " at "
                            << (error ? error->position : 0);
        EXPECT_EQ(p.draw.angleDegrees(), 0) << "F" << kind;
    }
}

TEST(ExplanationDiagrams, AFaultyStringIsReported) {
    platform::HeadlessBackend backend;
    shell::Program p(backend);
    const Diagram faulty{74, "BM355,415", "TA0L80X40", {}};
    const auto error = drawDiagram(p, faulty);
    ASSERT_TRUE(error);
    // Positions count from 0: in TA0L80X40 the X has index 6.
    EXPECT_EQ(error->position, 6U);
}

} // namespace
} // namespace explain
