#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/TextAdvance.h"
#include "wien/WienFormats.h"
#include "wien/WienStepping.h"

namespace wien {
namespace {

TEST(WienFormats, ResistanceTextByRange) {
    const struct {
        float r;
        const char* text;
    } cases[] = {
        {470, "470Ω"},
        {5600, "5.6kΩ"},
        {9000, "9.0kΩ"},
        {10000, "10kΩ"},
        {99000, "99kΩ"},
        {220000, "220kΩ"},
        {1.5E6F, " 1.5MΩ"},
        {1E7F, "10.0MΩ"},
        // Below 100 ohm, texts of their own.
        {47, "47Ω"},
        {10, "10Ω"},
        {9, "9.0Ω"},
        {1, "1.0Ω"},
        {100, "100Ω"},
        // Chosen by the rounded value: no "%" form, and whole megohms from 100 Mohm.
        {9960, "10kΩ"},
        {99600, "100kΩ"},
        {999.6F, "1.0kΩ"},
        {99.6F, "100Ω"},
        {999600, " 1.0MΩ"},
        {999, "999Ω"},
        {1E8F, "100MΩ"},
        {999E6F, "999MΩ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatResistance(c.r), c.text) << c.r;
    }
}

TEST(WienFormats, CapacitanceTextByRangeWithThe99NanofaradBoundary) {
    const struct {
        float c;
        const char* text;
    } cases[] = {
        {1.5E-9F, " 1.5nF"},
        {1E-10F, " 0.1nF"},
        {1E-8F, "10nF"},
        {9.8E-8F, "98nF"},
        {9.9E-8F, " 99nF"},
        {2.2E-7F, "220nF"},
        {1.5E-6F, "1.5µF"},
        {1E-6F, "1.0µF"},
        // Chosen by the rounded value: no "%" form, and from 10 µF whole microfarads.
        {9.96E-9F, "10nF"},
        {9.996E-7F, "1.0µF"},
        {1E-5F, "10µF"},
        {4.7E-4F, "470µF"},
        {9.99E-4F, "999µF"},
        {9.96E-6F, "10µF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatCapacitance(c.c), c.text) << c.c;
    }
}

TEST(WienFormats, FrequencyTextKeepsItsWidthBeyondTheAxis) {
    const struct {
        float fo;
        const char* text;
    } cases[] = {
        {723, "723Hz"},       {999, "999Hz"},        {1591, " 1.59kHz"},    {99999, "100.0kHz"},
        {159154, "159.2kHz"}, {1591549, " 1.59MHz"}, {1.59E9F, " 1.59GHz"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFrequency(c.fo), c.text) << c.fo;
    }
}

// Across everything the fields show, each text fits the narrowest field of its kind: R2 and C2
// from x = 597 to the page's edge (42 pixels, font 32 with a gap of 1), Uges from 468 to 505
// (38 pixels, font 35).
TEST(WienFormats, EveryShownValueFitsItsField) {
    for (float r = 0.05F; r < 1E9F; r *= 1.003F) {
        if (resistanceShown(r)) {
            EXPECT_LE(graphics::textAdvance(32, 1, formatResistance(r)), 42) << r;
        }
    }
    for (float c = 5E-11F; c < 1E-3F; c *= 1.003F) {
        if (capacitanceShown(c)) {
            EXPECT_LE(graphics::textAdvance(32, 1, formatCapacitance(c)), 42) << c;
        }
    }
    for (float u = 0; voltageShown(u); u += 0.01F) {
        EXPECT_LE(graphics::textAdvance(35, 0, formatVoltage(u)), 38) << u;
    }
    EXPECT_FALSE(resistanceShown(999.6E6F));
    EXPECT_FALSE(capacitanceShown(999.6E-6F));
    EXPECT_FALSE(voltageShown(99.96F));
    EXPECT_FALSE(voltageShown(-0.1F));
}

TEST(WienFormats, VoltageText) {
    EXPECT_EQ(formatVoltage(24), "24.0Vss");
    EXPECT_EQ(formatVoltage(8.5F), " 8.5Vss");
    EXPECT_EQ(formatVoltage(0), " 0.0Vss");
}

TEST(WienSteps, StepByDecadeAndKeptBelowTheTable) {
    const struct {
        const char* name;
        float r, keptBefore, step;
    } resistance[] = {
        {"ten_to_hundred", 10, 0, 1},
        {"hundreds", 470, 0, 10},
        {"kilohms", 9900, 0, 100},
        {"ten_kilohms", 10000, 0, 1000},
        {"from_hundred_kilohms", 1E7F, 0, 10000},
        {"below_ten_keeps_the_last", 5, 1, 1},
        {"below_ten_unset", 5, 0, 0},
    };
    for (const auto& c : resistance) {
        float kept = c.keptBefore;
        EXPECT_EQ(resistanceStep(c.r, kept), c.step) << c.name;
        EXPECT_EQ(kept, c.step) << c.name;
    }
    const struct {
        const char* name;
        float c, keptBefore, step;
    } capacitance[] = {
        {"nanofarads", 1E-9F, 0, 1E-10F},
        {"ten_nanofarads", 1E-8F, 0, 1E-9F},
        {"hundreds_of_nanofarads", 2.2E-7F, 0, 1E-8F},
        {"microfarads", 1E-6F, 0, 1E-7F},
        {"ten_microfarads", 4.7E-5F, 0, 1E-6F},
        {"below_one_nanofarad_keeps", 5E-10F, 1E-10F, 1E-10F},
        {"from_100_microfarads_keeps", 1E-4F, 1E-6F, 1E-6F},
    };
    for (const auto& c : capacitance) {
        float kept = c.keptBefore;
        EXPECT_EQ(capacitanceStep(c.c, kept), c.step) << c.name;
        EXPECT_EQ(kept, c.step) << c.name;
    }
}

// The texts a run of presses shows, starting from `value` with no step kept yet.
template <typename Action>
std::vector<std::string> press(float value, float kept, int times, Action action,
                               std::string (*format)(float)) {
    std::vector<std::string> shown;
    for (int i = 0; i < times; ++i) {
        action(value, kept);
        shown.push_back(format(value));
    }
    return shown;
}

TEST(WienStepping, ResistanceStepsFromTheValueBeforeTheChange) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(press(10000, 0, 2, resistanceDown, formatResistance), (Texts{"9.0kΩ", "8.9kΩ"}));
    EXPECT_EQ(press(9900, 0, 2, resistanceUp, formatResistance), (Texts{"10kΩ", "11kΩ"}));
    // From 10 ohm the step of 1 stays in use below 10 ohm; 1 - 1 = 0 becomes 1 again.
    EXPECT_EQ(press(10, 0, 11, resistanceDown, formatResistance),
              (Texts{"9.0Ω", "8.0Ω", "7.0Ω", "6.0Ω", "5.0Ω", "4.0Ω", "3.0Ω", "2.0Ω", "1.0Ω", "1.0Ω",
                     "1.0Ω"}));
}

TEST(WienStepping, ResistanceBelowTenOhmWithoutOrWithALargeKeptStep) {
    float r = 5, kept = 0;
    resistanceUp(r, kept);
    resistanceDown(r, kept);
    EXPECT_EQ(r, 5) << "no step kept yet";
    // A kept step larger than the value would make it negative: the value stays.
    r = 5, kept = 1000;
    resistanceDown(r, kept);
    EXPECT_EQ(r, 5);
    r = 0.5F, kept = 1;
    resistanceDown(r, kept);
    EXPECT_EQ(r, 0.5F);
}

TEST(WienStepping, CapacitanceNeverFallsBelowATenthOfANanofarad) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(press(1E-9F, 0, 11, capacitanceDown, formatCapacitance),
              (Texts{" 0.9nF", " 0.8nF", " 0.7nF", " 0.6nF", " 0.5nF", " 0.4nF", " 0.3nF", " 0.2nF",
                     " 0.1nF", " 0.1nF", " 0.1nF"}));
    EXPECT_EQ(press(1E-8F, 0, 2, capacitanceUp, formatCapacitance), (Texts{"11nF", "12nF"}));
    float c = 5E-11F, kept = 0;
    capacitanceDown(c, kept);
    EXPECT_EQ(c, 1E-10F) << "a typed value below the floor comes up to it";
}

// Each step lands on the grid of its step size: single precision does not drift from one decade
// into the next ("100nF" that is really 99.99 nF, then 101 and 111 nF), and a value typed off the
// grid (0.47 kohm reads as 469.99997 ohm) comes onto it.
TEST(WienStepping, StepsLandOnTheirGrid) {
    const struct {
        const char* name;
        float start;
        void (*action)(float&, float&);
        int times;
        float exact;
        const char* text;
    } cases[] = {
        {"ten_to_a_hundred_nanofarads", 1E-8F, capacitanceUp, 90, 1E-7F, "100nF"},
        {"then_tens_of_nanofarads", 1E-8F, capacitanceUp, 92, 1.2E-7F, "120nF"},
        {"up_to_one_microfarad", 1E-8F, capacitanceUp, 180, 1E-6F, "1.0µF"},
        {"down_from_one_microfarad", 1E-6F, capacitanceDown, 10, 8.1E-7F, "810nF"},
        {"typed_off_the_grid", 0.47F * 1000.0F, resistanceUp, 53, 1000, "1.0kΩ"},
        {"into_the_next_decade", 0.47F * 1000.0F, resistanceUp, 54, 1100, "1.1kΩ"},
        {"resistance_down", 1E5F, resistanceDown, 10, 81000, "81kΩ"},
    };
    for (const auto& c : cases) {
        float value = c.start, kept = 0;
        for (int i = 0; i < c.times; ++i) {
            c.action(value, kept);
        }
        EXPECT_EQ(value, c.exact) << c.name;
        EXPECT_EQ(c.action == resistanceUp || c.action == resistanceDown ? formatResistance(value)
                                                                         : formatCapacitance(value),
                  c.text)
            << c.name;
    }
}

// A step up never makes a value its field cannot show: the largest stay where they are.
TEST(WienStepping, UpStopsAtWhatTheFieldShows) {
    float r = 999E6F, c = 999E-6F, u = 99.9F, keptR = 0, keptC = 1E-6F;
    for (int i = 0; i < 100; ++i) {
        resistanceUp(r, keptR);
        capacitanceUp(c, keptC);
        voltageUp(u);
    }
    EXPECT_LT(r, 999.5E6F);
    EXPECT_EQ(formatResistance(r), "999MΩ");
    EXPECT_EQ(c, 999E-6F);
    EXPECT_EQ(formatCapacitance(c), "999µF");
    EXPECT_EQ(formatVoltage(u), "99.9Vss");
}

TEST(WienStepping, VoltageInTenthsNotBelowZero) {
    float u = 0;
    voltageDown(u);
    EXPECT_EQ(formatVoltage(u), " 0.0Vss");
    u = 0.05F;
    voltageDown(u);
    EXPECT_EQ(u, 0);
    u = 24;
    voltageUp(u);
    EXPECT_EQ(formatVoltage(u), "24.1Vss");
}

} // namespace
} // namespace wien
