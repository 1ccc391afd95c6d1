/*
 * Checks where the filter dialogs draw the down arrows that point at the next entry. Each case
 * replays scripted keys into a dialog through the harness, markersOf picks the arrow prints out of
 * the text log, and the test compares them with the expected list. Rows, the blanks around the
 * arrow and the order of drawing all count, so a marker drawn twice or too early fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "filters/Dialogs.h"
#include "tests/FilterKindOf.h"
#include "tests/filters/DialogHarness.h"

namespace filters {
namespace {

using harness::Keys;

// The down-arrow segments in the order the dialog wrote them: (row, text at column 2).
using Markers = std::vector<std::pair<int, std::string>>;

Markers markersOf(const harness::Run& run) {
    Markers out;
    for (const graphics::TextRecord& r : run.log()) {
        if (r.kind == graphics::TextRecord::Kind::Print && r.columnOrX == 2 &&
            r.text.find("↓") != std::string::npos) {
            out.emplace_back(r.rowOrY, r.text);
        }
    }
    return out;
}

// The print starts at column 2, so segment(9, 13) stands for an arrow at column 2 + 9 = 11 with 13
// blanks after it.
std::string segment(int before, int after) {
    return std::string(static_cast<std::size_t>(before), ' ') + "↓" +
           std::string(static_cast<std::size_t>(after), ' ');
}

const std::string RcRlNumber = segment(9, 13);
const std::string Unit = segment(14, 4);
const std::string U1 = segment(10, 13);

struct MarkerCase {
    const char* name;
    std::function<void(state::Program&)> dialog;
    Keys keys;
    Markers markers;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MarkerCase.
void PrintTo(const MarkerCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryMarkers : public testing::TestWithParam<MarkerCase> {};

// The RC and RL tables stand on consecutive rows, so every value marker goes to row 12 above the
// first of them; the LC table has a free row above each entry.
TEST_P(EntryMarkers, PointAtTheNextEntryFromTheRowAbove) {
    const MarkerCase& c = GetParam();
    const harness::Run run = harness::runOnDialogPage(c.keys, c.dialog);
    // A dialog still waiting for keys would have logged only part of its markers.
    ASSERT_TRUE(run.outcome.returned);
    EXPECT_EQ(markersOf(run), c.markers);
}

// The LC rows follow the mode: f points at rows 13 and 15, l at 13 and 17. The unit marker at row
// 11 is expected only when an Rv is typed; a bare Enter goes on without asking for a unit.
INSTANTIATE_TEST_SUITE_P(
    Filters, EntryMarkers,
    testing::Values(
        MarkerCase{"rc_mode_f",
                   [](state::Program& p) { harness::runFilterDialog(p, kindOf(1)); },
                   Keys().key("f").entry("1", "k").entry("100", "n").type("10").enter(),
                   {{12, RcRlNumber}, {12, Unit}, {12, RcRlNumber}, {12, Unit}, {16, U1}}},
        MarkerCase{"rl_mode_r",
                   [](state::Program& p) { harness::runFilterDialog(p, kindOf(3)); },
                   Keys().key("r").entry("10", "m").entry("10", "k").type("10").enter(),
                   {{12, RcRlNumber}, {12, Unit}, {12, RcRlNumber}, {12, Unit}, {16, U1}}},
        MarkerCase{"lc_mode_f_ideal_rv",
                   [](state::Program& p) { harness::runFilterDialog(p, kindOf(5)); },
                   Keys().key("f").entry("100", "n").entry("10", "m").enter().type("10").enter(),
                   {{13, segment(10, 8)},
                    {13, Unit},
                    {15, segment(10, 13)},
                    {15, Unit},
                    {11, segment(8, 0)}}},
        MarkerCase{
            "lc_mode_l_typed_rv",
            [](state::Program& p) { harness::runFilterDialog(p, kindOf(5)); },
            Keys().key("l").entry("100", "n").entry("5", "k").entry("450", "").type("10").enter(),
            {{13, segment(10, 8)},
             {13, Unit},
             {17, segment(10, 13)},
             {17, Unit},
             {11, segment(8, 0)},
             {11, Unit}}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace filters
