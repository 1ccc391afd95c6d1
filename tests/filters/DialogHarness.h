#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shot/ShotRun.h"
#include "state/Program.h"
#include "tests/PurePage.h"
#include "tests/TextHistory.h"

namespace filters::harness {

// A key script built step by step: typed texts and named keys, as the render tool reads them.
class Keys {
  public:
    Keys& type(std::string_view text);
    Keys& key(std::string_view name); // Enter, Escape, Backspace, Left, or one character
    Keys& enter() { return key("Enter"); }
    // A number and a prefix, each closed with Enter; an empty text is Enter alone.
    Keys& entry(std::string_view number, std::string_view prefix);
    Keys& shot(std::string_view name);
    Keys& wait(int ticks);
    Keys& then(const Keys& more); // the keys of another script after these
    const std::string& script() const { return script_; }

  private:
    std::string script_;
};

struct Outcome {
    bool returned = false;  // the step under test ran to its end
    bool abandoned = false; // it threw state::Abandon
};

struct Run {
    shot::ShotResult result;
    Outcome outcome;
    std::unique_ptr<tests::TextHistory> history;
    state::Program& program() const { return *result.program; }
    // Every text operation of the dialog page, repeats included: the prompts' blink cycles, the
    // markers in the order they pointed.
    const std::vector<graphics::TextRecord>& log() const { return history->records(); }
};

// The menu page as the filter section leaves it for a dialog: default colour scheme, page open,
// foreground slot 4 on background slot 5, middle panel cleared. Then `step` runs with the keys.
Run runOnDialogPage(const Keys& keys, const std::function<void(state::Program&)>& step);

// The dialog of a filter kind as its section runs it, on the program's last case; the LC dialog
// gets its schematic first.
void runFilterDialog(state::Program& p, state::FilterKind kind);

// The text the printAt calls of a log leave in `length` cells from (row, col): later writes
// cover earlier ones, cells nothing was written to are blanks.
std::string screenText(const std::vector<graphics::TextRecord>& log, int row, int col, int length);

// screenText over as many cells as `expected` has characters.
std::string screenTextLike(const std::vector<graphics::TextRecord>& log, int row, int col,
                           std::string_view expected);
// Whether some printAt wrote exactly this text.
bool printed(const std::vector<graphics::TextRecord>& log, std::string_view text);

// Text a dialog left in the cells from (row, col) on.
struct Cells {
    int row, col;
    const char* text;
};
void expectCells(const Run& run, const std::vector<Cells>& cells);

// The value to 6 significant digits, when one is expected.
void expectNear(std::optional<float> expected, float got, const char* what);

// The drawText records of a log at pixel row y, in order.
std::vector<graphics::TextRecord> pixelTexts(const std::vector<graphics::TextRecord>& log, int y);

} // namespace filters::harness
