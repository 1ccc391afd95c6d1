/*
 * Calls each filter solver through a table and compares the result within a relative tolerance, or
 * expects no value at all; a separate test compares one result as displayed text. Each row carries
 * its solver as a callable, so one test body serves them all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "circuits/Pi.h"
#include "circuits/Solvers.h"
#include "graphics/NumberFormat.h"

namespace circuits {
namespace {

struct SolverCase {
    const char* name;
    std::function<std::optional<float>(float, float, float)> solve;
    float a, b;
    std::optional<float> expected; // to 5 significant digits
};

class Solvers : public testing::TestWithParam<SolverCase> {};

TEST_P(Solvers, GiveTheFilterFormulaOrNothingForADivisionByZero) {
    const SolverCase& c = GetParam();
    const std::optional<float> got = c.solve(circuits::PI, c.a, c.b);
    // This has to be an ASSERT: once both sides agree on having a value, got can be dereferenced
    // below.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (c.expected) {
        // The tolerance scales with the expected value: 1591.549 may be off by about 0.016.
        // Expected values must therefore be positive.
        EXPECT_NEAR(*got, *c.expected, *c.expected * 1e-5F);
    }
}

const float Inf = std::numeric_limits<float>::infinity();

// Nonzero inputs can also end without a value: 1E-30 times 1E-30 is 1E-60, which is 0 in single
// precision, and 1E30 times 1E30 exceeds the largest float, about 3.4E38, and becomes infinite.
INSTANTIATE_TEST_SUITE_P(
    Filters, Solvers,
    testing::Values(SolverCase{"rc_cutoff_1k_100n", rcCutoff, 1000, 100E-9F, 1591.549F},
                    SolverCase{"rc_cutoff_1k_1n", rcCutoff, 1000, 1E-9F, 159154.9F},
                    SolverCase{"rc_capacitance_1k_1k", rcCapacitance, 1000, 1000, 159.1549E-9F},
                    SolverCase{"rc_resistance_1k_100n", rcResistance, 1000, 100E-9F, 1591.549F},
                    SolverCase{"rl_cutoff_1k_100m", rlCutoff, 1000, 0.1F, 1591.549F},
                    SolverCase{"rl_inductance_100_1k", rlInductance, 100, 1000, 15.91549E-3F},
                    SolverCase{"rl_resistance_10m_10k", rlResistance, 0.01F, 10000, 628.3185F},
                    SolverCase{"rc_zero_resistance", rcCutoff, 0, 100E-9F, std::nullopt},
                    SolverCase{"rc_zero_frequency", rcCapacitance, 1000, 0, std::nullopt},
                    SolverCase{"rc_product_underflows", rcResistance, 1E-30F, 1E-30F, std::nullopt},
                    SolverCase{"rl_zero_inductance", rlCutoff, 1000, 0, std::nullopt},
                    SolverCase{"rl_zero_frequency", rlInductance, 100, 0, std::nullopt},
                    SolverCase{"rl_product_overflows", rlResistance, 1E30F, 1E30F, std::nullopt},
                    SolverCase{"rc_infinite_value", rcCutoff, Inf, 1, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The displayed digits depend on single precision with 2·π formed first.
TEST(SolverPrecision, ComputedResistanceReadsAsTheDialogShowsIt) {
    const float C = graphics::leadingNumber("100E-9");
    const float fg = graphics::leadingNumber("1E3");
    const std::optional<float> R = rcResistance(circuits::PI, fg, C);
    ASSERT_TRUE(R);
    // Comparing text is stricter than the table's tolerance: a deviation of a few units in the
    // seventh digit passes there and fails here.
    EXPECT_EQ(graphics::numberText(*R / 1000.0F), " 1.591549");
}

} // namespace
} // namespace circuits
