#include "results/MeasuringMode.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "platform/Keys.h"
#include "results/BodeFrame.h"
#include "results/CircuitReading.h"
#include "results/CurveTable.h"
#include "results/GhostCurves.h"
#include "results/MeasureColours.h"
#include "results/MeasureCursor.h"
#include "results/MeasureReadout.h"
#include "results/MeasureText.h"
#include "results/ResponseCurves.h"
#include "results/ResultMarks.h"
#include "results/Tuning.h"

namespace results {
namespace {

namespace key = platform::key;

// A tenth of a decade.
const double PageStep = std::pow(10.0, 0.1);

// A step the dialogs would not take: short and low, apart from every signal of the program.
constexpr double RefusedHz = 220;
constexpr int RefusedTicks = 2;

bool sameValues(const ShownCase& a, const ShownCase& b) {
    const state::FilterValues& x = a.values;
    const state::FilterValues& y = b.values;
    return x.R == y.R && x.C == y.C && x.L == y.L && x.U1 == y.U1;
}

class Measuring {
  public:
    Measuring(state::Program& p, state::FilterKind kind)
        : p_(p), colours_(measureColours(p)), settled_{kind, p.filter, p.texts}, shown_(settled_),
          readout_(p.page) {
        const double start = state::isLcKind(kind) ? p.filter.fres : p.filter.fg;
        cursor_.moveTo(p_.page, start, colours_.cursor);
        showReadout();
    }
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;
    ~Measuring() {
        p_.filter = settled_.values;
        p_.texts = settled_.texts;
    }

    // False once the user leaves.
    bool take(const platform::KeyCode& k) {
        if (k == key::Enter || k == key::Escape) {
            return false;
        }
        if (k == key::Left || k == key::Right) {
            moveToColumn(cursor_.column() + (k == key::Right ? 1 : -1));
        } else if (k == key::PageUp || k == key::PageDown) {
            moveCursor(k == key::PageUp ? cursor_.hertz() * PageStep : cursor_.hertz() / PageStep);
        } else if (k == key::Home || k == key::End) {
            moveCursor(k == key::Home ? CursorLowestHz : CursorHighestHz);
        } else if (k == key::Tab) {
            tuned_ = (tuned_ + 1) % tuningOrder(shown_.kind).size();
            showReadout();
        } else if (k == key::Up || k == key::Down) {
            tune(k == key::Up ? StepDirection::Up : StepDirection::Down);
        } else if (k == key::Backspace) {
            if (!sameValues(shown_, settled_)) {
                redraw(settled_);
            }
        } else if (k == "e") {
            saveCurves();
        }
        return true;
    }

  private:
    TunedValue tunedValue() const { return tuningOrder(shown_.kind)[tuned_]; }

    void moveCursor(double hertz) {
        cursor_.moveTo(p_.page, hertz, colours_.cursor);
        showReadout();
    }

    // A column's own frequency, but never past the diagrams' ends.
    void moveToColumn(int column) {
        const double hertz = columnFrequency(column);
        if ((column < cursor_.column() && cursor_.hertz() <= CursorLowestHz) ||
            (column > cursor_.column() && cursor_.hertz() >= CursorHighestHz)) {
            return;
        }
        moveCursor(hertz);
    }

    void showReadout() {
        const Circuit circuit{shown_.kind, shown_.values.R, shown_.values.C, shown_.values.L,
                              shown_.values.U1};
        const Reading r = readingAt(circuit, cursor_.hertz());
        readout_.show(p_.page,
                      {frequencyField(cursor_.hertz()), voltageField(r.u2Volts, r.gainDb),
                       phaseField(r.phaseDegrees), "Tab: " + tunedValueText(shown_, tunedValue())},
                      colours_.cursor, colours_.readout);
    }

    void tune(StepDirection direction) {
        const std::optional<ShownCase> next = tunedStep(shown_, tunedValue(), direction);
        if (!next) {
            p_.machine.sound(RefusedHz, RefusedTicks);
            return;
        }
        redraw(*next);
    }

    // The result screen again for other values, the settled curves dotted beneath when they
    // differ; the cursor stays at its frequency.
    void redraw(const ShownCase& next) {
        shown_ = next;
        p_.filter = shown_.values;
        p_.texts = shown_.texts;
        const state::FilterKind kind = shown_.kind;
        drawBodeFrame(p_, kind);
        drawResultSummary(p_, kind);
        if (!sameValues(shown_, settled_)) {
            drawGhostCurves(p_, kind, settled_.values, colours_.ghost);
        }
        drawResponseCurves(p_, kind);
        drawResultMarks(p_, kind);
        shown_.values = p_.filter; // the marks write Ug
        readout_ = MeasureReadout(p_.page);
        const double hertz = cursor_.hertz();
        cursor_ = MeasureCursor{};
        cursor_.moveTo(p_.page, hertz, colours_.cursor);
        showReadout();
    }

    void saveCurves() {
        const bool tuned = !sameValues(shown_, settled_);
        p_.machine.saveFile("csv", curveTable(shown_, tuned ? &settled_ : nullptr));
    }

    state::Program& p_;
    MeasureColours colours_;
    ShownCase settled_;
    ShownCase shown_;
    MeasureReadout readout_;
    MeasureCursor cursor_;
    std::size_t tuned_ = 0;
};

} // namespace

void runMeasuringMode(state::Program& p, state::FilterKind kind) {
    // The cursor keys come to this screen as keys; F1 to F12 stay as the section left them.
    const platform::KeyTrapScope traps(p.machine);
    for (const platform::TrapKey k : {platform::TrapKey::Up, platform::TrapKey::Down,
                                      platform::TrapKey::Left, platform::TrapKey::Right}) {
        p.machine.disableKeyTrap(k);
    }
    Measuring measuring(p, kind);
    while (measuring.take(p.machine.waitKey())) {
    }
}

} // namespace results
