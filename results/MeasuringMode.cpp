#include "results/MeasuringMode.h"

#include <cmath>
#include <optional>

#include "circuits/CircuitReading.h"
#include "results/BodeFrame.h"
#include "results/CurveTable.h"
#include "results/GhostCurves.h"
#include "results/MeasureText.h"
#include "results/ResponseCurves.h"
#include "results/ResultMarks.h"
#include "ui/KeySets.h"

namespace results {
namespace {

namespace key = platform::key;

// A tenth of a decade.
const double PageStep = std::pow(10.0, 0.1);

// A step the dialogs would not take: short and low, apart from every signal of the program.
constexpr double RefusedHz = 220;
constexpr int RefusedTicks = 2;

} // namespace

MeasureSession::MeasureSession(state::Program& p, const state::FilterCase& settled)
    : p_(p), colours_(measureColours(p)), settled_(settled), shown_(settled), ghost_(settled),
      readout_(p.canvas) {
    // Every LC case has its resonance in the diagram; its fg may lie outside.
    const double start = state::isLcKind(settled.kind) ? settled.fres : settled.fg;
    cursor_.moveTo(p_.page, start, colours_.cursor);
    showReadout();
}

bool MeasureSession::take(const platform::KeyCode& k) {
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
        if (!sameCircuit(shown_, settled_)) {
            redraw(settled_);
        }
    } else if (k == "e") {
        saveCurves();
    }
    return true;
}

TunedValue MeasureSession::tunedValue() const {
    return tuningOrder(shown_.kind)[tuned_];
}

void MeasureSession::moveCursor(double hertz) {
    cursor_.moveTo(p_.page, hertz, colours_.cursor);
    showReadout();
}

// A column's own frequency, but never past the diagrams' ends.
void MeasureSession::moveToColumn(int column) {
    if ((column < cursor_.column() && cursor_.hertz() <= CursorLowestHz) ||
        (column > cursor_.column() && cursor_.hertz() >= CursorHighestHz)) {
        return;
    }
    moveCursor(columnFrequency(column));
}

void MeasureSession::showReadout() {
    const circuits::Reading r = circuits::readingAt(circuitOf(shown_), cursor_.hertz());
    readout_.show(p_.page,
                  {frequencyField(cursor_.hertz()), voltageField(r.u2Volts, r.gainDb),
                   phaseField(r.phaseDegrees), "Tab: " + tunedValueText(shown_, tunedValue())},
                  colours_.cursor, colours_.readout);
}

void MeasureSession::tune(StepDirection direction) {
    const std::optional<state::FilterCase> next = tunedStep(shown_, tunedValue(), direction);
    if (!next) {
        p_.machine.sound(RefusedHz, RefusedTicks);
        return;
    }
    redraw(*next);
}

// The result screen again for other values, the settled curves dotted beneath when they
// differ; the cursor stays at its frequency.
void MeasureSession::redraw(const state::FilterCase& next) {
    shown_ = next;
    drawBodeFrame(p_, shown_);
    drawResultSummary(p_, shown_);
    if (!sameCircuit(shown_, settled_)) {
        ghost_.draw(p_.page.painter(), colours_.ghost);
    }
    drawResponseCurves(p_, shown_);
    drawResultMarks(p_, shown_);
    readout_ = MeasureReadout(p_.canvas);
    const double hertz = cursor_.hertz();
    cursor_ = MeasureCursor{}; // what it covered is drawn anew
    cursor_.moveTo(p_.page, hertz, colours_.cursor);
    showReadout();
}

void MeasureSession::saveCurves() {
    const bool tuned = !sameCircuit(shown_, settled_);
    p_.machine.saveFile("csv", curveTable(shown_, tuned ? &settled_ : nullptr));
}

void runMeasuringMode(state::Program& p, const state::FilterCase& settled) {
    // The cursor keys come to this screen as keys; F1 to F12 stay as the section left them.
    const platform::KeyTrapScope traps(p.machine);
    for (const platform::TrapKey k : {platform::TrapKey::Up, platform::TrapKey::Down,
                                      platform::TrapKey::Left, platform::TrapKey::Right}) {
        p.machine.disableKeyTrap(k);
    }
    const ui::ShownKeys keys(p, ui::KeySet::Measuring);
    MeasureSession session(p, settled);
    while (session.take(p.machine.waitKey())) {
    }
}

} // namespace results
