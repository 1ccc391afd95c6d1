#include "results/MeasuringMode.h"

#include <cmath>
#include <optional>

#include "results/BodeFrame.h"
#include "results/CircuitReading.h"
#include "results/CurveTable.h"
#include "results/GhostCurves.h"
#include "results/MeasureText.h"
#include "results/ResponseCurves.h"
#include "results/ResultMarks.h"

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

Circuit circuitOf(const ShownCase& c) {
    return Circuit{c.kind, c.values.R, c.values.C, c.values.L, c.values.U1};
}

} // namespace

MeasureSession::MeasureSession(state::Program& p, state::FilterKind kind)
    : p_(p), colours_(measureColours(p)), settled_{kind, p.filter, p.texts}, shown_(settled_),
      readout_(p.page) {
    // Every LC case has its resonance in the diagram; its fg may lie outside.
    const double start = state::isLcKind(kind) ? p.filter.fres : p.filter.fg;
    cursor_.moveTo(p_.page, start, colours_.cursor);
    showReadout();
}

MeasureSession::~MeasureSession() {
    p_.filter = settled_.values;
    p_.texts = settled_.texts;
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
        if (!sameValues(shown_, settled_)) {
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
    const Reading r = readingAt(circuitOf(shown_), cursor_.hertz());
    readout_.show(p_.page,
                  {frequencyField(cursor_.hertz()), voltageField(r.u2Volts, r.gainDb),
                   phaseField(r.phaseDegrees), "Tab: " + tunedValueText(shown_, tunedValue())},
                  colours_.cursor, colours_.readout);
}

void MeasureSession::tune(StepDirection direction) {
    const std::optional<ShownCase> next = tunedStep(shown_, tunedValue(), direction);
    if (!next) {
        p_.machine.sound(RefusedHz, RefusedTicks);
        return;
    }
    redraw(*next);
}

// The result screen again for other values, the settled curves dotted beneath when they
// differ; the cursor stays at its frequency.
void MeasureSession::redraw(const ShownCase& next) {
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
    cursor_ = MeasureCursor{}; // what it covered is drawn anew
    cursor_.moveTo(p_.page, hertz, colours_.cursor);
    showReadout();
}

void MeasureSession::saveCurves() {
    const bool tuned = !sameValues(shown_, settled_);
    p_.machine.saveFile("csv", curveTable(shown_, tuned ? &settled_ : nullptr));
}

void runMeasuringMode(state::Program& p, state::FilterKind kind) {
    // The cursor keys come to this screen as keys; F1 to F12 stay as the section left them.
    const platform::KeyTrapScope traps(p.machine);
    for (const platform::TrapKey k : {platform::TrapKey::Up, platform::TrapKey::Down,
                                      platform::TrapKey::Left, platform::TrapKey::Right}) {
        p.machine.disableKeyTrap(k);
    }
    MeasureSession session(p, kind);
    while (session.take(p.machine.waitKey())) {
    }
}

} // namespace results
