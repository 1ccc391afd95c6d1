/*
 * Parses a decimal integer and holds it to the caller's bounds.
 */
#include "app/BoundedNumber.h"

#include <charconv>
#include <system_error>

namespace app {

std::optional<int> boundedInt(std::string_view text, int least, int most) {
    // from_chars itself takes a leading minus, so "-0" would pass as 0 without this test.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    int n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc{} || stop != end || n < least || n > most) {
        return std::nullopt;
    }
    return n;
}

} // namespace app
