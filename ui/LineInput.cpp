#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/LineInput.h"

#include "graphics/Cp437.h"
#include "graphics/NumberFormat.h"
#include "platform/Keys.h"

namespace ui {

namespace {

constexpr std::size_t MaxLineLength = 255;

// An underscore at the foot of the cell where the next character goes. It saves the cell's
// pixels and puts them back, so it never leaves a mark on what the dialog wrote there.
class TextCursor {
  public:
    explicit TextCursor(platform::Page& page) : page_(page) {}
    TextCursor(const TextCursor&) = delete;
    TextCursor& operator=(const TextCursor&) = delete;
    // Runs while an abandon or shutdown unwinds: restore the cell, but no check point here.
    ~TextCursor() { restore(); }

    void show(int row, int column) {
        hide();
        if (row < 1 || row > graphics::GridRows || column < 1 || column > graphics::GridColumns) {
            return;
        }
        x0_ = 8 * (column - 1);
        y0_ = 16 * (row - 1);
        const platform::Page::StepGuard step(page_);
        for (int y = 0; y < CellHeight; ++y) {
            for (int x = 0; x < CellWidth; ++x) {
                saved_[index(x, y)] = page_.attribute(x0_ + x, y0_ + y);
            }
        }
        for (int y = UnderscoreTop; y <= UnderscoreBottom; ++y) {
            for (int x = 0; x < CellWidth - 1; ++x) {
                page_.painter().plot(x0_ + x, y0_ + y, page_.foreground());
            }
        }
        shown_ = true;
    }

    void hide() {
        if (!shown_) {
            return;
        }
        const platform::Page::StepGuard step(page_);
        restore();
    }

  private:
    void restore() {
        if (!shown_) {
            return;
        }
        shown_ = false;
        for (int y = 0; y < CellHeight; ++y) {
            for (int x = 0; x < CellWidth; ++x) {
                page_.painter().plot(x0_ + x, y0_ + y, saved_[index(x, y)]);
            }
        }
    }

    static constexpr int CellWidth = 8;
    static constexpr int CellHeight = 16;
    static constexpr int UnderscoreTop = 13;
    static constexpr int UnderscoreBottom = 14;
    static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * CellWidth + x); }

    platform::Page& page_;
    std::array<std::uint8_t, 8 * 16> saved_{};
    int x0_ = 0;
    int y0_ = 0;
    bool shown_ = false;
};

// Echoes one code page 437 character; characters past the last column are kept but not shown,
// because the page must not wrap into the dialog's other rows.
void echo(platform::Page& page, int row, int column, char code) {
    if (column <= graphics::GridColumns) {
        page.printAt(row, column, graphics::cp437ToUtf8(std::string(1, code)),
                     graphics::LineEnd::No);
    }
}

// The raw line in code page 437 bytes, one per typed character.
std::string collectLine(state::Program& p, int row, int col, bool questionMark) {
    platform::Page& page = p.page;
    page.locate(row, col);
    int start = col;
    if (questionMark) {
        page.printAt(row, col, "? ", graphics::LineEnd::No);
        start = col + 2;
    }
    std::string line;
    TextCursor cursor(page);
    const auto end = [&] { return start + static_cast<int>(line.size()); };
    cursor.show(row, end());
    for (;;) {
        const platform::KeyCode key = p.machine.waitKey();
        if (key == platform::key::Enter) {
            break;
        }
        if (key == platform::key::Backspace || key == platform::key::Left) {
            if (!line.empty()) {
                line.pop_back();
                cursor.hide();
                echo(page, row, end(), ' ');
                cursor.show(row, end());
            }
            continue;
        }
        if (key == platform::key::Escape) {
            cursor.hide();
            while (!line.empty()) {
                line.pop_back();
                echo(page, row, end(), ' ');
            }
            cursor.show(row, end());
            continue;
        }
        if (key.size() != 1 || line.size() >= MaxLineLength) {
            continue; // keys without a character, and a full line
        }
        cursor.hide();
        echo(page, row, end(), key[0]);
        line.push_back(key[0]);
        cursor.show(row, end());
    }
    cursor.hide();
    page.locate(row + 1, 1);
    return line;
}

// Leading blanks skipped; then the text between double quotes, or up to the first comma.
std::string entryText(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const std::string_view rest = std::string_view(line).substr(first);
    if (rest.front() == '"') {
        return std::string(rest.substr(1, rest.find('"', 1) - 1));
    }
    return std::string(rest.substr(0, rest.find(',')));
}

// German users write the decimal point as a comma.
std::string withDecimalPoints(std::string line) {
    std::replace(line.begin(), line.end(), ',', '.');
    return line;
}

} // namespace

std::string readLine(state::Program& p, int row, int col, bool questionMark) {
    return readLineEntry(p, row, col, questionMark).text;
}

LineEntry readLineEntry(state::Program& p, int row, int col, bool questionMark) {
    const std::string line = collectLine(p, row, col, questionMark);
    return {graphics::cp437ToUtf8(entryText(line)),
            static_cast<int>(line.size()) + (questionMark ? 2 : 0)};
}

float readNumber(state::Program& p, int row, int col, bool questionMark) {
    return graphics::leadingNumber(withDecimalPoints(collectLine(p, row, col, questionMark)));
}

std::string readDecimalLine(state::Program& p, int row, int col, bool questionMark) {
    return graphics::cp437ToUtf8(
        entryText(withDecimalPoints(collectLine(p, row, col, questionMark))));
}

} // namespace ui
