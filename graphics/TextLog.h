#pragma once

#include <string>
#include <vector>

namespace graphics {

// One text operation on the page, for the render tool's text log and for tests.
struct TextRecord {
    enum class Kind { Print, Cell, Text };
    Kind kind = Kind::Print;
    int rowOrY = 0;
    int columnOrX = 0;
    int attribute = 0;
    int font = 0;     // Text only
    int mode = 0;     // Text only
    std::string text; // UTF-8
};

// Where a page reports its text operations. The shipped program installs none, so it keeps no
// log; the render tool and tests do.
class TextSink {
  public:
    virtual void record(const TextRecord& r) = 0;
    // The page was cleared or opened: what was written before is gone.
    virtual void pageCleared() = 0;

  protected:
    ~TextSink() = default;
};

// The text operations since the page was last cleared, in order, as far as the page still shows
// them: an operation is dropped when a later one of the same kind stands at the same position, so
// a prompt that blinks for hours leaves its last state rather than one entry per blink.
class TextLog final : public TextSink {
  public:
    void record(const TextRecord& r) override {
        std::erase_if(records_, [&r](const TextRecord& old) {
            return old.kind == r.kind && old.rowOrY == r.rowOrY && old.columnOrX == r.columnOrX;
        });
        records_.push_back(r);
    }
    void pageCleared() override { records_.clear(); }
    const std::vector<TextRecord>& records() const { return records_; }

  private:
    std::vector<TextRecord> records_;
};

} // namespace graphics
