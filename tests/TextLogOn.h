#pragma once

#include <vector>

#include "graphics/Page.h"
#include "graphics/TextLog.h"

namespace tests {

// A text log installed on a page for as long as the fixture lives.
struct TextLogOn {
    explicit TextLogOn(graphics::Page& page) { page.setTextSink(&log); }
    const std::vector<graphics::TextRecord>& records() const { return log.records(); }
    graphics::TextLog log;
};

} // namespace tests
