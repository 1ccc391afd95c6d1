#pragma once

#include "platform/KeyBar.h"
#include "state/Program.h"

namespace ui {

// The sets of keys the waiting screens take. A screen names its set while it waits; a touch
// screen offers exactly these keys, labelled as the screen labels them.
enum class KeySet {
    Menu,         // 1-7, f, F1-F6, F11, F12, 0 / Enter; the menu's texts can be tapped
    ColourMenu,   // RETURN, c, f, s, w
    ExitQuestion, // j, n; tapped on the question too
    AnyKey,       // "weiter": the information screens and the Wien section's end
    Back,         // "zurück": the explanations
    ModeRc,       // f, c, r; Enter abandons
    ModeRl,       // f, l, r
    ModeLc,       // f, l, c
    Number,       // digits, comma, Backspace, Enter
    PrefixR,      // k, M, Enter
    PrefixC,      // u, n, p, Enter
    PrefixLRl,    // u, n, m, Enter
    PrefixLLc,    // u, m, Enter
    PrefixFg,     // k, Enter
    YesNo,        // "Recht so j/n", "Rv kleiner wählen ? j/n"
    Result,       // "weiter"
    Measuring,    // the result screen's measuring mode: cursor, tuning, CSV, Enter
    Wien,         // the legend's ten step keys, F10, Enter
    WienEntry,    // digits, comma, u, n, Backspace, Enter
};

platform::KeyBar keyBarOf(KeySet set);

// Names the set while the screen waits; the set shown before comes back when it ends, so a
// key-trap handler's screen leaves the screen below it with its own keys.
class ShownKeys {
  public:
    ShownKeys(state::Program& p, KeySet set) : machine_(p.machine), before_(machine_.keyBar()) {
        machine_.showKeyBar(keyBarOf(set));
    }
    ~ShownKeys() { machine_.showKeyBar(before_); }
    // The screen waits for other keys now; the set before still comes back at the end.
    void change(KeySet set) { machine_.showKeyBar(keyBarOf(set)); }
    ShownKeys(const ShownKeys&) = delete;
    ShownKeys& operator=(const ShownKeys&) = delete;

  private:
    platform::Machine& machine_;
    platform::KeyBar before_;
};

} // namespace ui
