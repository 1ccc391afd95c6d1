#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "state/Program.h"

namespace bodelab_test {

using Log = std::vector<std::string>;

// "x" for a character, "0+65" for a zero character and scan code 65.
inline std::string keyName(const platform::KeyCode& k) {
    if (k.size() == 2 && k[0] == '\0') {
        return "0+" + std::to_string(static_cast<unsigned char>(k[1]));
    }
    return k;
}

// The main loop of a test program: polls the keyboard until `tick`, logging what it reads.
inline void readUntil(state::Program& p, Log& log, std::int64_t tick) {
    while (p.machine.timerTicks() < tick) {
        const platform::KeyCode k = p.machine.readKey();
        if (!k.empty()) {
            log.push_back("read " + keyName(k));
        }
    }
}

// Polls until a key arrives, like the program's "press any key" waits.
inline platform::KeyCode pollForKey(state::Program& p) {
    for (;;) {
        platform::KeyCode k = p.machine.readKey();
        if (!k.empty()) {
            return k;
        }
    }
}

} // namespace bodelab_test
