/*
 * Writes a key bar as one line of JSON, escaping its texts in appendString and translating each
 * button's key code into keydown text with domKeyOf.
 */
#include "platform/web/KeyBarText.h"

#include <cstdio>
#include <string_view>

#include "platform/web/DomKeyMap.h"

namespace platform {
namespace {

void appendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // Going byte by byte is enough: in UTF-8 no byte of a longer character equals a quote, a
        // backslash or a control code.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

std::string keyBarJson(const KeyBar& bar) {
    std::string out = "{\"name\":";
    appendString(out, bar.name);
    out += ",\"buttons\":[";
    bool first = true;
    for (const KeyButton& b : bar.buttons) {
        const auto key = domKeyOf(b.key);
        if (!key) {
            continue;
        }
        out += first ? "{" : ",{";
        // Cleared only once a button is written, so one left out at the start leaves no stray
        // comma.
        first = false;
        out += "\"label\":";
        appendString(out, b.label);
        out += ",\"caption\":";
        appendString(out, b.caption);
        out += ",\"key\":";
        appendString(out, *key);
        out += ",\"area\":";
        if (b.area) {
            const TapArea& a = *b.area;
            out += "[" + std::to_string(a.left) + "," + std::to_string(a.top) + "," +
                   std::to_string(a.right) + "," + std::to_string(a.bottom) + "]";
        } else {
            out += "null";
        }
        out += "}";
    }
    out += "]}";
    return out;
}

} // namespace platform
