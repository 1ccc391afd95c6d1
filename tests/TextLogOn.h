#pragma once

#include <vector>

#include "graphics/Canvas.h"
#include "graphics/TextLog.h"
#include "platform/Page.h"

namespace tests {

// A text log installed on a page for as long as the fixture lives.
struct TextLogOn {
    explicit TextLogOn(graphics::Canvas& page) { page.setTextSink(&log); }
    explicit TextLogOn(platform::Page& page) : TextLogOn(page.canvas()) {}
    const std::vector<graphics::TextRecord>& records() const { return log.records(); }
    graphics::TextLog log;
};

} // namespace tests
