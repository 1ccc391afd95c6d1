#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace platform {

// A place on the page (pixels, edges included) whose tap presses a key: a choice the page shows
// as text.
struct TapArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One key a waiting screen takes, as the screen labels it.
struct KeyButton {
    std::string_view label;   // UTF-8
    std::string_view key;     // the key code it presses (see Keys.h)
    std::string_view caption; // what the key changes, shown small beside the label; may be empty
    std::optional<TapArea> area;
};

// The keys the waiting screen takes, under a name that stays the same for the same screen.
struct KeyBar {
    std::string_view name;
    std::span<const KeyButton> buttons;
};

} // namespace platform
