#pragma once

#include <array>
#include <functional>

#include "platform/Keys.h"
#include "platform/Machine.h"
#include "state/Program.h"

namespace ui {

// The keys that open a screen in the main menu's lower panel: the six explanations and the two
// information screens. Each runs over whatever waits there and clears the panel when it ends.
inline constexpr std::array<platform::TrapKey, 8> PanelScreenKeys = {
    platform::TrapKey::F1, platform::TrapKey::F2, platform::TrapKey::F3,  platform::TrapKey::F4,
    platform::TrapKey::F5, platform::TrapKey::F6, platform::TrapKey::F11, platform::TrapKey::F12};

// For its lifetime, notes whether a panel screen was opened (and has ended) over the screen that
// holds it, so that screen can draw itself again instead of waiting on a blank panel; with
// `drawAgain`, that is done at once when the other screen ends. The handlers it found come back
// when it ends.
class NestedScreenWatch {
  public:
    explicit NestedScreenWatch(state::Program& p, std::function<void()> drawAgain = {});
    NestedScreenWatch(const NestedScreenWatch&) = delete;
    NestedScreenWatch& operator=(const NestedScreenWatch&) = delete;

    bool screenRan() const { return ran_; }

  private:
    bool ran_ = false;
    std::function<void()> drawAgain_;
    platform::KeyTrapScope found_;
};

} // namespace ui
