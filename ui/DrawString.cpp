/*
 * Hands a DRAW string to the interpreter and, if an error comes back, prints it to stderr with its
 * position and at most the string's first 80 characters.
 */
#include "ui/DrawString.h"

#include <cstdio>
#include <string>

namespace ui {

void drawString(state::Program& p, std::string_view text, std::span<const double> refs) {
    if (const auto error = p.draw.run(p.page, text, refs)) {
        const std::string shown(text.substr(0, 80));
        std::fprintf(stderr, "bodelab: internal error: DRAW \"%s\" at %zu: %s\n", shown.c_str(),
                     error->position, error->message.c_str());
    }
}

} // namespace ui
