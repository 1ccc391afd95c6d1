/*
 * Plays key scripts against the filter dialogs and reads back what they left. Keys builds the
 * script text, runOnDialogPage prepares the page inside a shot run and notes how the step ended,
 * and the returned Run keeps the program and the text history for the checks. The reading
 * functions replay that history onto a character grid or pick single records from it.
 */
#include "tests/filters/DialogHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>

#include "filters/Dialogs.h"
#include "results/Schematic.h"
#include "shell/ColourSchemes.h"
#include "state/ColourSlots.h"
#include "state/FilterCase.h"

namespace filters::harness {

Keys& Keys::type(std::string_view text) {
    script_ += "type " + std::string(text) + '\n';
    return *this;
}

Keys& Keys::key(std::string_view name) {
    script_ += "key " + std::string(name) + '\n';
    return *this;
}

// entry("100", "") yields type 100, Enter, Enter: the empty prefix writes no type line, but its
// Enter still goes out.
Keys& Keys::entry(std::string_view number, std::string_view prefix) {
    for (std::string_view text : {number, prefix}) {
        if (!text.empty()) {
            type(text);
        }
        enter();
    }
    return *this;
}

Keys& Keys::shot(std::string_view name) {
    script_ += "shot " + std::string(name) + '\n';
    return *this;
}

Keys& Keys::wait(int ticks) {
    script_ += "wait " + std::to_string(ticks) + '\n';
    return *this;
}

Keys& Keys::then(const Keys& more) {
    script_ += more.script_;
    return *this;
}

Run runOnDialogPage(const Keys& keys, const std::function<void(state::Program&)>& step) {
    Outcome outcome;
    std::unique_ptr<tests::TextHistory> history;
    shot::ShotOptions options;
    options.program = [&](state::Program& p) {
        // Created before the page is opened and drawn on, so that the step's texts are recorded
        // from the first one.
        history = std::make_unique<tests::TextHistory>(p.page);
        shell::applyColourScheme(p, shell::ColourScheme::WhiteBackground);
        p.page.open();
        p.page.setColour(p.colour(state::slot::MainText), p.colour(state::slot::Background));
        p.page.filledBox(1, 137, 638, 343, p.colour(state::slot::Background));
        // Abandon is an expected ending and becomes a flag; other exceptions pass through. A step
        // that has not finished when the script ends leaves both flags false.
        try {
            step(p);
            outcome.returned = true;
        } catch (const state::Abandon&) {
            outcome.abandoned = true;
        }
    };
    // Time for the last key's cycle, then the run ends.
    Run run{shot::runShotScript(keys.script() + "wait 40\n", options), {}, {}};
    run.outcome = outcome;
    // Run declares result before history, so on destruction the history goes first.
    run.history = std::move(history);
    return run;
}

namespace {

// The UTF-8 characters of a text, one string each.
std::vector<std::string> characters(const std::string& utf8) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < utf8.size();) {
        // char may be signed; without the cast a lead byte such as 0xCE of Ω could compare as
        // negative and count as a single byte.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xC2 of µ means 2. The text must be valid UTF-8, as
        // continuation bytes are not checked.
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.push_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

} // namespace

std::string screenText(const std::vector<graphics::TextRecord>& log, int row, int col, int length) {
    // The extra row and column let 1-based screen positions index directly. Reading does not check
    // the row, so callers must pass 1 to GridRows.
    std::array<std::array<std::string, graphics::GridColumns + 1>, graphics::GridRows + 1> grid;
    for (const graphics::TextRecord& r : log) {
        if (r.kind != graphics::TextRecord::Kind::Print || r.rowOrY < 1 ||
            r.rowOrY > graphics::GridRows) {
            continue;
        }
        int c = r.columnOrX;
        for (const std::string& ch : characters(r.text)) {
            if (c >= 1 && c <= graphics::GridColumns) {
                grid[static_cast<std::size_t>(r.rowOrY)][static_cast<std::size_t>(c)] = ch;
            }
            // Counts on outside the grid too, so text starting left of column 1 keeps its
            // alignment and text past the right edge is cut, not wrapped.
            ++c;
        }
    }
    std::string out;
    // Stops at the right edge, so the result can be shorter than length.
    for (int c = col; c < col + length && c <= graphics::GridColumns; ++c) {
        const std::string& cell = grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
        out += cell.empty() ? " " : cell;
    }
    return out;
}

std::string screenTextLike(const std::vector<graphics::TextRecord>& log, int row, int col,
                           std::string_view expected) {
    // Characters, not bytes: "  447Ω" covers 6 cells but takes 7 bytes.
    const auto length = static_cast<int>(characters(std::string(expected)).size());
    return screenText(log, row, col, length);
}

bool printed(const std::vector<graphics::TextRecord>& log, std::string_view text) {
    for (const graphics::TextRecord& r : log) {
        // One record must equal the text in full; it counts even if later output covered it on
        // screen.
        if (r.kind == graphics::TextRecord::Kind::Print && r.text == text) {
            return true;
        }
    }
    return false;
}

void expectCells(const Run& run, const std::vector<Cells>& cells) {
    for (const Cells& cell : cells) {
        EXPECT_EQ(screenTextLike(run.log(), cell.row, cell.col, cell.text), cell.text)
            << "row " << cell.row << " column " << cell.col;
    }
}

void expectNear(std::optional<float> expected, float got, const char* what) {
    if (expected) {
        // The tolerance is relative, so an expected 0 demands an exact match.
        EXPECT_NEAR(got, *expected, std::abs(*expected) * 1e-6F) << what;
    }
}

std::vector<graphics::TextRecord> pixelTexts(const std::vector<graphics::TextRecord>& log, int y) {
    std::vector<graphics::TextRecord> out;
    for (const graphics::TextRecord& r : log) {
        // rowOrY is a pixel row in Text records but a text row in Print records, so the kind has
        // to match as well.
        if (r.kind == graphics::TextRecord::Kind::Text && r.rowOrY == y) {
            out.push_back(r);
        }
    }
    return out;
}

void runFilterDialog(state::Program& p, state::FilterKind kind) {
    // A reference, so what the dialog settles stays in p.lastCase, where the tests read it after
    // the run.
    state::FilterCase& c = p.lastCase;
    c.kind = kind;
    if (state::isLcKind(kind)) {
        results::drawSchematic(p, kind, {360, 162, 14, 50});
        runLcDialog(p, c);
    } else if (state::isRlKind(kind)) {
        runRlDialog(p, c);
    } else {
        runRcDialog(p, c);
    }
}

} // namespace filters::harness
