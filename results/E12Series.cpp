#include "results/E12Series.h"

#include <array>
#include <cmath>

namespace results {
namespace {

constexpr std::array<double, 12> Mantissas = {1.0, 1.2, 1.5, 1.8, 2.2, 2.7,
                                              3.3, 3.9, 4.7, 5.6, 6.8, 8.2};

// A value the program keeps in single precision is within this of the series value it stands for.
constexpr double SameValue = 1e-5;

// The series value n steps from the start of decade 10^0, n of any sign.
double seriesValue(int n) {
    const int decade = n >= 0 ? n / 12 : -((-n + 11) / 12);
    const int index = n - decade * 12;
    return Mantissas[static_cast<std::size_t>(index)] * std::pow(10.0, decade);
}

} // namespace

std::optional<double> e12Step(double value, StepDirection direction) {
    if (!std::isfinite(value) || value <= 0.0) {
        return std::nullopt;
    }
    // Far beyond any component a dialog takes, and the series index stays a small int.
    const double decade = std::floor(std::log10(value));
    if (decade < -30.0 || decade > 30.0) {
        return std::nullopt;
    }
    // The series member at or just below the value, counted from 1.0 * 10^0; a few steps either
    // way settle what the logarithm's rounding left open.
    int n = static_cast<int>(decade) * 12;
    while (seriesValue(n + 1) <= value * (1.0 + SameValue)) {
        ++n;
    }
    while (seriesValue(n) > value * (1.0 + SameValue)) {
        --n;
    }
    const bool onSeries = std::fabs(seriesValue(n) / value - 1.0) <= SameValue;
    if (direction == StepDirection::Up) {
        return seriesValue(n + 1);
    }
    return seriesValue(onSeries ? n - 1 : n);
}

} // namespace results
