/*
 * Draws the Wien oscillator's circuit on a headless page and checks it by pixel colour and by
 * logged text. The fixture gives each colour slot in use a different attribute before drawing, so
 * the colour of a pixel tells which slot drew it. One test probes the shapes at a single origin;
 * the other draws at two origins to tell texts that move with the circuit from texts that stay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessBackend.h"
#include "state/ColourSlots.h"
#include "state/Program.h"
#include "tests/PurePage.h"
#include "tests/TextLogOn.h"
#include "wien/Oscillator.h"

namespace wien {
namespace {

namespace slot = state::slot;

// These values must stay different from each other: two equal ones would let a part drawn from the
// wrong slot pass.
constexpr int Amplifier = 8;
constexpr int Hidden = 13; // slot 5 shows here if the dot under the diodes sets the DRAW colour
constexpr int Network = 14;
constexpr int Adjust = 11; // likewise for the dot of the adjusting arrow
constexpr int Voltages = 1;
constexpr int DiodeType = 6;
constexpr int Empty = 0;

class Oscillator : public testing::Test {
  protected:
    // Runs before each test on a new fixture, so the colours are in place before draw is called
    // and no test sees another's page.
    void SetUp() override {
        p.colours[slot::MainText] = Amplifier;
        p.colours[slot::Background] = Hidden;
        p.colours[slot::SecondaryText] = Network;
        p.colours[slot::WienCircle] = Adjust;
        p.colours[slot::Formulas] = Voltages;
        p.colours[slot::ExplainLabels] = DiodeType;
    }
    void draw(float x, float y) { drawWienOscillator(p, {x, y}); }
    // A pixel at an offset from the origin (419, 6).
    int at(int dx, int dy) const { return p.page.attribute(419 + dx, 6 + dy); }
    // Joins the fields in the order y, x, attribute, font, mode, text and compares the whole line,
    // so a difference in one field is enough to miss. A text at x 433, y 120 in attribute 1, font
    // 35, mode 0 reads \"120 433 1 35 0 Uges=\".
    bool logged(const std::string& line) const {
        for (const graphics::TextRecord& r : log.records()) {
            const std::string l = std::to_string(r.rowOrY) + " " + std::to_string(r.columnOrX) +
                                  " " + std::to_string(r.attribute) + " " + std::to_string(r.font) +
                                  " " + std::to_string(r.mode) + " " + r.text;
            if (l == line) {
                return true;
            }
        }
        return false;
    }

    // The order of declaration matters: the program is built on the backend and the log on the
    // program's page, and they are destroyed in reverse.
    platform::HeadlessBackend backend;
    state::Program p{backend};
    tests::TextLogOn log{p.page};
};

struct Pixel {
    const char* what;
    int dx, dy, attribute;
};

TEST_F(Oscillator, DrawsEachBlockAtTheOrigin) {
    // Must be the origin that at() adds to its offsets; drawn elsewhere, the table below would
    // read the wrong pixels.
    draw(419, 6);
    // Offsets from the origin: (127, 120) is page pixel (546, 126). The Empty entries guard gaps
    // and outlines, which a filled shape or a line too long would close.
    const Pixel cases[] = {
        {"amplifier's input side", 127, 120, Amplifier},
        {"output stub", 195, 119, Amplifier},
        {"upper input stub", 108, 106, Amplifier},
        {"minus sign", 134, 106, Amplifier},
        {"plus sign's upright", 133, 130, Amplifier},
        {"R5's top", 173, 59, Amplifier},
        {"R4 is open", 145, 64, Empty},
        {"D1 in the DRAW colour, not slot 5", 116, 50, Amplifier},
        {"D1's dot drawn over by its own line", 109, 48, Amplifier},
        {"D2's bar", 117, 80, Amplifier},
        {"adjusting arrow in the DRAW colour, not slot 86", 173, 64, Amplifier},
        {"R3's left side", 84, 165, Amplifier},
        {"ground symbol's filled bar", 85, 211, Amplifier},
        {"junction dot filled", 88, 105, Amplifier},
        {"junction dot filled", 90, 107, Amplifier},
        {"ground line", 150, 200, Amplifier},
        {"Wien network's top wire", 100, 32, Network},
        {"C1's upper plate", 39, 62, Network},
        {"C1's plates apart", 46, 63, Empty},
        {"R1's right side", 51, 100, Network},
        {"wire to the non-inverting input", 100, 132, Network},
        {"R2's left side", 56, 165, Network},
        {"C2's lower plate", 24, 169, Network},
        {"node dot at R2's foot", 60, 199, Network},
        {"Ue arrow's line", 115, 150, Voltages},
        {"Ue arrow's head", 113, 188, Voltages},
        {"Ue arrow's head narrows", 113, 191, Empty},
        {"Ue arrow's line reaches its lower end", 115, 195, Voltages},
        {"Uges arrow's line", 11, 100, Voltages},
        {"Ua arrow's head", 203, 186, Voltages},
    };
    for (const Pixel& c : cases) {
        EXPECT_EQ(at(c.dx, c.dy), c.attribute)
            << c.what << " (" << c.dx << ", " << c.dy << ") from the origin";
    }
    // Other colours are used on the way, but the main text colour must be the current one again at
    // the end, as drawing that follows would take it up.
    EXPECT_EQ(p.page.foreground(), Amplifier);
}

TEST_F(Oscillator, LabelsFollowTheOriginAndCaptionsStayPut) {
    struct Case {
        float x, y;
        std::vector<std::string> lines; // y x attribute font mode text
    };
    // Moving the origin from (419, 6) to (100, 50) takes \"Uges=\" from x 433, y 120 to x 114, y
    // 164, still 14 right and 114 down. \"Werte: =>\" stays at x 435, y 221. The lists are
    // samples: further records in the log are no failure.
    const Case cases[] = {
        {419,
         6,
         {"120 433 1 35 0 Uges=", "169 537 1 35 1 Ue=U2o", "162 623 1 35 1 Ua",
          "210 435 14 35 1 Wien-Glied", "46 538 6 32 1 Ge", "221 435 8 35 1 Werte: =>",
          "223 493 8 32 1 R1 =", "233 570 8 32 1 C2 ="}},
        {100, 50, {"164 114 1 35 0 Uges=", "213 218 1 35 1 Ue=U2o", "221 435 8 35 1 Werte: =>"}},
    };
    for (const Case& c : cases) {
        // Wipes the circuit of the previous origin, so that each case starts from an empty page.
        p.page.clearScreen();
        draw(c.x, c.y);
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(logged(line)) << "origin (" << c.x << ", " << c.y << "): " << line;
        }
    }
}

} // namespace
} // namespace wien
