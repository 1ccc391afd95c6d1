#pragma once

#include <vector>

#include "graphics/Canvas.h"
#include "graphics/TextLog.h"
#include "platform/Page.h"

namespace tests {

// Every text operation since the page was last cleared, repeats included, for tests whose
// behaviour is a sequence in time (a blink cycle, a question asked twice). What it hears it passes
// on to the sink the page had, so a render run's own text log goes on as before.
class TextHistory final : public graphics::TextSink {
  public:
    explicit TextHistory(graphics::Canvas& page) : next_(page.textSink()) {
        page.setTextSink(this);
    }
    explicit TextHistory(platform::Page& page) : TextHistory(page.canvas()) {}
    TextHistory(const TextHistory&) = delete;
    TextHistory& operator=(const TextHistory&) = delete;

    void record(const graphics::TextRecord& r) override {
        records_.push_back(r);
        if (next_ != nullptr) {
            next_->record(r);
        }
    }
    void pageCleared() override {
        records_.clear();
        if (next_ != nullptr) {
            next_->pageCleared();
        }
    }
    const std::vector<graphics::TextRecord>& records() const { return records_; }

  private:
    graphics::TextSink* next_;
    std::vector<graphics::TextRecord> records_;
};

} // namespace tests
