#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "circuits/CircuitReading.h"
#include "graphics/Palette.h"
#include "results/MeasureReadout.h"
#include "results/MeasureText.h"
#include "shot/ShotRun.h"
#include "tests/FilterKindOf.h"
#include "tests/shell/ShellScenario.h"

namespace {

namespace fs = std::filesystem;
using shelltest::hasLine;
using shelltest::shotNamed;

// The RC low-pass from the menu: R = 1 kΩ, C = 100 nF, U1 as given; the result screen is up.
std::string rcLowPass(const std::string& u1 = "10") {
    return "wait 40\nkey 1\nwait 20\nkey f\nwait 10\ntype 1\nkey Enter\nkey k\nkey Enter\n"
           "type 100\nkey Enter\nkey n\nkey Enter\ntype " +
           u1 + "\nkey Enter\nwait 20\nkey j\nwait 40\n";
}

// The LC low-pass with C = 100 nF, L = 10 mH, the ideal Rv (447 Ω) and U1 = 10 V.
const std::string LcLowPass = "wait 40\nkey 5\nwait 20\nkey f\ntype 100\nkey Enter\nkey n\n"
                              "key Enter\ntype 10\nkey Enter\nkey m\nkey Enter\nkey Enter\n"
                              "type 10\nkey Enter\nwait 10\nkey j\nwait 200\n";

// The RL low-pass with R = 100 Ω, L = 10 mH and U1 = 10 V: fg = 1591 Hz as the RC one's.
const std::string RlLowPass = "wait 40\nkey 3\nwait 20\nkey f\nwait 10\ntype 100\nkey Enter\n"
                              "key Enter\ntype 10\nkey Enter\nkey m\nkey Enter\ntype 10\n"
                              "key Enter\nwait 20\nkey j\nwait 40\n";

std::string keys(const std::string& name, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += "key " + name + "\n";
    }
    return out;
}

shot::ShotResult runMeasuring(const std::string& script, bool measure = true,
                              std::optional<fs::path> pictures = std::nullopt) {
    shot::ShotOptions options;
    options.measure = measure;
    options.pictureDir = pictures;
    shot::ShotResult run = shot::runShotScript(script, options);
    EXPECT_EQ(run.exitStatus, 0) << run.message;
    return run;
}

// The readout's four texts in the shot, left to right.
std::vector<std::string> readout(const shot::Shot& shot) {
    std::vector<std::string> texts;
    for (const graphics::TextRecord& r : shot.textLog) {
        if (r.kind == graphics::TextRecord::Kind::Text && r.rowOrY == results::ReadoutTextY) {
            texts.push_back(r.text);
        }
    }
    return texts;
}

std::vector<std::string> tones(const shot::ShotResult& run) {
    std::vector<std::string> notes;
    for (const platform::ToneRecord& t : run.tones) {
        notes.push_back(std::to_string(t.frequencyHz) + ' ' + std::to_string(t.durationTicks));
    }
    return notes;
}

// Where two pages differ.
struct Difference {
    int pixels = 0;
    graphics::PageArea area;
};
Difference difference(const shot::Shot& a, const shot::Shot& b) {
    Difference d;
    for (int y = 0; y < graphics::PageHeight; ++y) {
        for (int x = 0; x < graphics::PageWidth; ++x) {
            if (a.attribute(x, y) != b.attribute(x, y)) {
                ++d.pixels;
                d.area.add(x, y);
            }
        }
    }
    return d;
}

bool insideCursorOrReadout(int x, int y, int cursorX) {
    const auto& band = results::ReadoutBand;
    const bool inBand = y >= band.top && y <= band.bottom;
    const bool onCursor = x == cursorX && ((y >= 18 && y <= 280) || (y >= 319 && y <= 463));
    return inBand || onCursor;
}

TEST(MeasuringMode, ReadsFgAndTenTimesFgFromTheCircuit) {
    const auto run =
        runMeasuring(rcLowPass() + "shot start\n" + keys("PageUp", 10) + "wait 5\nshot tenfold\n");
    EXPECT_EQ(readout(shotNamed(run, "start")),
              (std::vector<std::string>{"f = 1.59 kHz", "U2 = 7.07 V  (-3.0 dB)", "φ = -45.0°",
                                        "Tab: C = 100 nF"}));
    EXPECT_EQ(readout(shotNamed(run, "tenfold")),
              (std::vector<std::string>{"f = 15.9 kHz", "U2 = 0.995 V  (-20.0 dB)", "φ = -84.3°",
                                        "Tab: C = 100 nF"}));
}

// The mode adds its cursor and readout to the result screen and nothing else; a cursor that
// moves away and back leaves every pixel as it was, also those it crossed on its way. (The
// cursor starts at fg itself; a column step takes it to a column's own frequency, so the first
// return reads a slightly other frequency in the same column.)
TEST(MeasuringMode, TheCursorPutsBackEveryPixelItCovered) {
    const std::string moves = "shot start\n" + keys("Right", 7) + "wait 5\nshot away\n" +
                              keys("Left", 7) + "wait 5\nshot back\n" + keys("Left", 30) +
                              keys("Right", 30) + "wait 5\nshot again\n" + keys("PageDown", 4) +
                              keys("PageUp", 4) + "wait 5\nshot paged\n" + "key Home\nkey End\n" +
                              keys("Left", 3) + "wait 5\nshot end\n";
    const auto on = runMeasuring(rcLowPass() + moves);
    const auto off = runMeasuring(rcLowPass() + "shot start\n", false);
    const shot::Shot& start = shotNamed(on, "start");
    const shot::Shot& plain = shotNamed(off, "start");
    const int fgX = 350; // round(20 + 65 ln(159.155)), where the fg mark stands

    for (const char* name : {"start", "away", "back", "end"}) {
        SCOPED_TRACE(name);
        const shot::Shot& shot = shotNamed(on, name);
        int cursorX = -1;
        for (int x = 0; x < graphics::PageWidth && cursorX < 0; ++x) {
            if (shot.attribute(x, 100) == 4 && shot.attribute(x, 400) == 4) {
                cursorX = x;
            }
        }
        ASSERT_GE(cursorX, 20);
        int outside = 0;
        for (int y = 0; y < graphics::PageHeight; ++y) {
            for (int x = 0; x < graphics::PageWidth; ++x) {
                outside += shot.attribute(x, y) != plain.attribute(x, y) &&
                           !insideCursorOrReadout(x, y, cursorX);
            }
        }
        EXPECT_EQ(outside, 0);
        if (std::string(name) == "start") {
            EXPECT_EQ(cursorX, fgX);
        }
    }
    const shot::Shot& back = shotNamed(on, "back");
    const Difference first = difference(start, back);
    EXPECT_GE(first.area.top, results::ReadoutBand.top) << "only the readout's frequency moved";
    EXPECT_LE(first.area.bottom, results::ReadoutBand.bottom);
    EXPECT_EQ(difference(back, shotNamed(on, "again")).pixels, 0);
    EXPECT_EQ(difference(back, shotNamed(on, "paged")).pixels, 0);
    EXPECT_EQ(readout(shotNamed(on, "end"))[0], "f = 96.0 kHz");
}

TEST(MeasuringMode, TuningRedrawsForTheNewValueOverTheGhostAndBackspaceReturns) {
    constexpr int Ghost = 7; // light grey: no curve or mark of the white scheme has it
    const auto run = runMeasuring(rcLowPass() + "shot start\nkey Up\nwait 5\nshot tuned\n" +
                                  "key Backspace\nwait 5\nshot back\n");
    const shot::Shot& start = shotNamed(run, "start");
    const shot::Shot& tuned = shotNamed(run, "tuned");
    EXPECT_TRUE(hasLine(tuned, R"(print 30 40 2 "fg = 1326 Hz")"));
    EXPECT_TRUE(
        hasLine(tuned, R"(print 1 7 8 " RC-Tiefpass : R = 1 kΩ   ,  C =  120 nF ,  U1 =  10 V")"));
    EXPECT_EQ(readout(tuned)[3], "Tab: C = 120 nF");
    EXPECT_EQ(readout(tuned)[0], "f = 1.59 kHz") << "the cursor stays at its frequency";
    EXPECT_EQ(readout(tuned)[1], "U2 = 6.40 V  (-3.9 dB)");
    EXPECT_EQ(shelltest::pixelsOf(start, 20, 18, 639, 463, Ghost), 0);
    // The settled curves, dotted: many ghost pixels, none beside another in a row.
    EXPECT_GT(shelltest::pixelsOf(tuned, 20, 18, 639, 463, Ghost), 300);
    for (int y = 18; y <= 463; ++y) {
        for (int x = 20; x < 639; ++x) {
            ASSERT_FALSE(tuned.attribute(x, y) == Ghost && tuned.attribute(x + 1, y) == Ghost)
                << x << "," << y;
        }
    }
    EXPECT_EQ(difference(start, shotNamed(run, "back")).pixels, 0);
    EXPECT_EQ(shotNamed(run, "back").textLogText(), start.textLogText());
}

TEST(MeasuringMode, AStepNoDialogWouldTakeIsRefusedWithAShortLowTone) {
    const auto run = runMeasuring(rcLowPass("1") + "key Tab\nwait 5\nshot u1\nkey Down\nwait 5\n"
                                                   "shot refused\nkey Up\nwait 5\nshot two\n");
    const shot::Shot& u1 = shotNamed(run, "u1");
    EXPECT_EQ(readout(u1)[3], "Tab: U1 = 1.00 V");
    EXPECT_EQ(difference(u1, shotNamed(run, "refused")).pixels, 0);
    std::vector<std::string> after = tones(run);
    ASSERT_GE(after.size(), 5U);
    EXPECT_EQ(after[4], "220 2");
    EXPECT_EQ(after.size(), 5U) << "a taken step sounds nothing";
    EXPECT_EQ(readout(shotNamed(run, "two"))[3], "Tab: U1 = 2.00 V");
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MeasuringMode, EWritesTheCurvesBesideThePicturesWithTheirCounter) {
    const fs::path dir = fs::path(testing::TempDir()) / "bodelab-measure-csv";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A data file from before takes its number; it is never written over.
    std::ofstream(dir / "GRAB_02.csv") << "kept\n";
    const auto run = runMeasuring(rcLowPass() + "key Alt+G\nwait 5\nkey e\nwait 5\nkey Up\n"
                                                "key e\nwait 5\nkey Alt+G\nwait 5\n",
                                  true, dir);
    EXPECT_TRUE(fs::exists(dir / "GRAB_01.png"));
    EXPECT_EQ(fileText(dir / "GRAB_02.csv"), "kept\n");
    EXPECT_FALSE(fs::exists(dir / "GRAB_02.png"));
    EXPECT_TRUE(fs::exists(dir / "GRAB_05.png"));
    const std::string settled = fileText(dir / "GRAB_03.csv");
    const std::string tuned = fileText(dir / "GRAB_04.csv");
    EXPECT_TRUE(settled.starts_with("# RC-Tiefpass : R = 1 kΩ   ,  C = 100 nF ,  U1 =  10 V\n"
                                    "f_Hz,U2_V,U2_dB,phi_deg\n10,"));
    EXPECT_TRUE(tuned.starts_with("# RC-Tiefpass : R = 1 kΩ   ,  C =  120 nF ,  U1 =  10 V\n"
                                  "# eingestellt: RC-Tiefpass : R = 1 kΩ   ,  C = 100 nF ,"));
    // The row at 1 kHz reads as the circuit does, to the readout's digits.
    const auto rowAt = [](const std::string& csv, const std::string& f) {
        const std::size_t at = csv.find("\n" + f + ",");
        return at == std::string::npos ? std::string{}
                                       : csv.substr(at + 1, csv.find('\n', at + 1) - at - 1);
    };
    const std::string row = rowAt(tuned, "1000");
    ASSERT_FALSE(row.empty());
    std::istringstream fields(row.substr(5));
    double u2 = 0, db = 0;
    char comma = 0;
    fields >> u2 >> comma >> db;
    const circuits::Reading r = circuits::readingAt({kindOf(1), 1000, 120e-9F, 0, 10}, 1000);
    EXPECT_EQ(results::voltageField(u2, db), results::voltageField(r.u2Volts, r.gainDb));
    EXPECT_EQ(tones(run).size(), 4U + 4 * 3) << "each file confirmed like a picture";
}

TEST(MeasuringMode, AnLcCaseStartsAtResonanceAndTabsThroughItsFourValues) {
    const auto run = runMeasuring(LcLowPass + "shot start\n" + keys("Tab", 1) + "shot u1\n" +
                                  keys("Tab", 1) + "shot rv\n" + keys("Tab", 1) + "shot l\n" +
                                  keys("Tab", 1) + "key Up\nwait 30\nshot tuned\n");
    const std::vector<std::string> start = readout(shotNamed(run, "start"));
    ASSERT_EQ(start.size(), 4U);
    EXPECT_EQ(start[0], "f = 5.03 kHz");
    // The ideal Rv puts the output at fres at U1 / sqrt 2, a quarter turn behind.
    EXPECT_EQ(start[1], "U2 = 7.07 V  (-3.0 dB)");
    EXPECT_EQ(start[2], "φ = -90.0°");
    EXPECT_EQ(start[3], "Tab: C = 100 nF");
    EXPECT_EQ(readout(shotNamed(run, "u1"))[3], "Tab: U1 = 10.0 V");
    EXPECT_EQ(readout(shotNamed(run, "rv"))[3], "Tab: Rv = 447 Ω");
    EXPECT_EQ(readout(shotNamed(run, "l"))[3], "Tab: L = 10.0 mH");
    const shot::Shot& tuned = shotNamed(run, "tuned");
    EXPECT_EQ(readout(tuned)[3], "Tab: C = 120 nF");
    bool frLabel = false;
    for (const std::string& line : shelltest::logLines(tuned)) {
        frLabel = frLabel || line.find("\"fr = 4594 Hz\"") != std::string::npos;
    }
    EXPECT_TRUE(frLabel) << tuned.textLogText();
}

// Each field of the readout stands on pixels of another colour than its own, and the cursor
// differs from every curve, mark and the background, in every colour scheme.
TEST(MeasuringMode, ReadoutAndCursorStandOutInEveryScheme) {
    for (const char* scheme : {"c", "f", "s", "w", "Enter"}) {
        SCOPED_TRACE(scheme);
        const std::string pick =
            std::string("wait 10\nkey f\nwait 20\nkey ") + scheme + "\nwait 30\n";
        const auto run = runMeasuring(pick + rcLowPass().substr(8) + "key Up\nwait 5\nshot s\n");
        const shot::Shot& shot = shotNamed(run, "s");
        const auto shown = [&shot](int attribute) {
            return graphics::shownColour(attribute, shot.backgroundEga);
        };
        int fields = 0;
        for (const graphics::TextRecord& r : shot.textLog) {
            if (r.kind != graphics::TextRecord::Kind::Text || r.rowOrY != results::ReadoutTextY) {
                continue;
            }
            ++fields;
            int own = 0;
            for (int y = results::ReadoutBand.top; y <= results::ReadoutBand.bottom; ++y) {
                for (int x = r.columnOrX; x < r.columnOrX + 80; ++x) {
                    if (shot.attribute(x, y) == r.attribute) {
                        ++own;
                    } else {
                        EXPECT_NE(shown(shot.attribute(x, y)), shown(r.attribute)) << r.text;
                    }
                }
            }
            EXPECT_GT(own, 20) << r.text;
        }
        EXPECT_EQ(fields, 4);
        const state::ColourSlots& slots = run.program->colours;
        const int cursor = shot.attribute(350, 100);
        for (const int slot : {12, 13, 16, 24, 25, 27, 8, 59}) {
            EXPECT_NE(shown(cursor), shown(slots[slot] & 15)) << "slot " << slot;
        }
        EXPECT_NE(shown(cursor), shown(0));
    }
}

TEST(MeasuringMode, EnterOrEscapeLeaveOtherKeysDoNothing) {
    for (const char* leave : {"Enter", "Escape"}) {
        const auto run = runMeasuring(rcLowPass() +
                                      "shot start\nkey F1\nkey F11\nkey x\nkey Space\nwait 10\n"
                                      "shot same\nkey " +
                                      leave + "\nwait 40\nshot menu\n");
        EXPECT_EQ(difference(shotNamed(run, "start"), shotNamed(run, "same")).pixels, 0);
        const shot::Shot& menu = shotNamed(run, "menu");
        EXPECT_TRUE(readout(menu).empty()) << leave;
        EXPECT_FALSE(shotNamed(run, "menu").textLogText().find("RC-Tiefpass :") !=
                     std::string::npos)
            << leave;
        EXPECT_EQ(run.program->lastCase.C, 100e-9F) << "tuning leaves the dialog's case alone";
        // While measuring, a touch screen offers the mode's keys, and the menu's after it.
        std::vector<std::string> sets;
        for (const std::string& name : run.backend->keyBars()) {
            if (!name.empty() && (sets.empty() || sets.back() != name)) {
                sets.push_back(name);
            }
        }
        ASSERT_GE(sets.size(), 3U);
        EXPECT_EQ(sets[sets.size() - 3], "yes-no");
        EXPECT_EQ(sets[sets.size() - 2], "measuring");
        EXPECT_EQ(sets.back(), "menu");
    }
}

} // namespace

namespace {

// Any keys of the mode in any order: nothing shown is ever NaN or infinite, and Backspace and
// Home then leave the page exactly as Home alone does after the screen was drawn. What the
// cursor covered, the tuning redrew and the readout wrote is all put back.
TEST(MeasuringMode, RandomKeysLeaveNothingBehind) {
    const std::vector<std::string> measuringKeys = {
        "Left", "Right", "PageUp",    "PageDown", "Home", "End", "Tab",
        "Up",   "Down",  "Backspace", "e",        "x",    "F1"};
    const struct {
        const std::string& dialog;
        int tunedValues; // Tab goes round these
    } cases[] = {{LcLowPass, 4}, {RlLowPass, 3}};
    for (const auto& c : cases) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            std::mt19937 dice(seed);
            std::string random;
            int tabs = 0;
            for (int i = 0; i < 80; ++i) {
                const std::string& k = measuringKeys[dice() % measuringKeys.size()];
                tabs += k == "Tab";
                random += "key " + k + "\n";
            }
            // Back to the first value, so the readout names what it named at first.
            random += keys("Tab", (c.tunedValues - tabs % c.tunedValues) % c.tunedValues);
            const auto run = runMeasuring(c.dialog + "key Home\nwait 5\nshot home\n" + random +
                                          "key Backspace\nkey Home\nwait 5\nshot after\n");
            const shot::Shot& after = shotNamed(run, "after");
            const Difference d = difference(shotNamed(run, "home"), after);
            EXPECT_EQ(d.pixels, 0) << d.area.left << "," << d.area.top << " to " << d.area.right
                                   << "," << d.area.bottom << "\n"
                                   << after.textLogText();
            for (const std::string& line : shelltest::logLines(after)) {
                EXPECT_EQ(line.find("nan"), std::string::npos) << line;
                EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            }
        }
    }
}

// The README's picture is what the render tool makes of its script today; after a change to the
// screen, make it again with the command in pictures/measuring.shot.
TEST(MeasuringMode, TheReadmePictureIsCurrent) {
    const fs::path doc = fs::path(BODELAB_SOURCE_DIR) / "pictures";
    const fs::path out = fs::path(testing::TempDir()) / "bodelab-measure-readme";
    fs::remove_all(out);
    shot::ShotOptions options;
    options.measure = true;
    options.outDir = out;
    std::ifstream script(doc / "measuring.shot", std::ios::binary);
    ASSERT_TRUE(script) << "pictures/measuring.shot";
    const shot::ShotResult run = shot::runShotScript(script, options);
    ASSERT_EQ(run.exitStatus, 0) << run.message;
    EXPECT_EQ(fileText(out / "measuring.png"), fileText(doc / "measuring.png"))
        << "pictures/measuring.png differs from " << (out / "measuring.png").string();
}

} // namespace
