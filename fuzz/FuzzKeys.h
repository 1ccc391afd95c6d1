/*
 * Turns fuzzer bytes into key presses for the harnesses that feed a headless backend. A harness
 * calls the function once for each key, and the byte taken from its provider picks an entry of a
 * fixed table. The same input therefore gives the same keys on every run, which lets a saved
 * failure be replayed.
 */
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <array>

#include "platform/Keys.h"

namespace fuzz {

// The keys a user can press: digits and the letters the screens answer to, the keys of the line
// input, the function and cursor keys, an umlaut and a few that nothing answers to.
inline platform::KeyCode anyKey(FuzzedDataProvider& in) {
    // Built on the first call and then shared by all runs in the process. The position of a key is
    // part of what a saved input means: inserting or reordering entries makes old inputs press
    // other keys. The 48 must match the list, since a longer list does not compile and a shorter
    // one leaves default entries at the end that could be drawn as keys. "\x84" is one byte, the
    // code page 437 "ä", not UTF-8.
    static const std::array<platform::KeyCode, 48> Keys = {"0",
                                                           "1",
                                                           "2",
                                                           "3",
                                                           "4",
                                                           "5",
                                                           "6",
                                                           "7",
                                                           "8",
                                                           "9",
                                                           "f",
                                                           "c",
                                                           "r",
                                                           "l",
                                                           "j",
                                                           "n",
                                                           "k",
                                                           "m",
                                                           "u",
                                                           "p",
                                                           "s",
                                                           "w",
                                                           "e",
                                                           ".",
                                                           ",",
                                                           "-",
                                                           " ",
                                                           "\"",
                                                           "x",
                                                           "\x84",
                                                           platform::key::Enter,
                                                           platform::key::Backspace,
                                                           platform::key::Escape,
                                                           platform::key::Tab,
                                                           platform::key::function(1),
                                                           platform::key::function(3),
                                                           platform::key::function(5),
                                                           platform::key::function(10),
                                                           platform::key::function(11),
                                                           platform::key::function(12),
                                                           platform::key::Up,
                                                           platform::key::Down,
                                                           platform::key::Left,
                                                           platform::key::Right,
                                                           platform::key::PageUp,
                                                           platform::key::PageDown,
                                                           platform::key::Home,
                                                           platform::key::End};
    // Both ends of the range are inclusive, hence size() - 1. One byte is enough for 48 entries
    // and is reduced by remainder: 30 gives Enter, and 50 gives entry 2, the "2". With no bytes
    // left the provider returns the lower bound, so the key is "0".
    return Keys[in.ConsumeIntegralInRange<std::size_t>(0, Keys.size() - 1)];
}

} // namespace fuzz
