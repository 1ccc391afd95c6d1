/*
 * Runs a DRAW string against a page: a lexer turns the text into small commands, and the run loop
 * applies each one before asking for the next. Relative moves pass through the current turn angle
 * and scale, then draw from the page's pen and move it, while absolute moves skip that step.
 * Colour, angle and scale live in the macro object and carry over to later strings, but the B and
 * N flags last only within one call. An error ends the run at once, and whatever was drawn or set
 * before it stays in effect.
 */
#include "graphics/DrawMacro.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "graphics/SafeRound.h"

namespace graphics {

namespace {

constexpr int FullTurnDegrees = 360;

// Several spellings share an operation: the eight direction letters and a signed M all become
// MoveBy, and both A and TA become TurnTo.
enum class Op { Blind, NoUpdate, MoveBy, MoveTo, TurnTo, Colour, Scale };

// One decoded command. The position is kept because a move can still fail in the run loop, after
// the lexer has finished with it.
struct Command {
    Op op = Op::MoveBy;
    int a = 0;                // dx or x for moves; the argument of every other command
    int b = 0;                // dy or y
    std::size_t position = 0; // of the command letter
};

struct Number {
    int value = 0;
    bool signWritten = false; // makes M relative
    std::size_t position = 0;
};

// Inclusive limits for a number. Where allowSign is false a sign is not consumed, so "C-1" fails
// with "number expected", while a negative reference fails against lo instead.
struct Range {
    int lo;
    int hi;
    bool allowSign;
};
constexpr Range Signed{std::numeric_limits<std::int16_t>::min(),
                       std::numeric_limits<std::int16_t>::max(), true};
constexpr Range Unsigned{0, std::numeric_limits<std::uint16_t>::max(), false};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// ASCII only: std::toupper is undefined for the negative chars of UTF-8 bytes.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Turns a DRAW string into commands one at a time, so that every command before an error has
// already been carried out when the error is found.
class Lexer {
  public:
    // Both arguments are kept as views, so the text and the reference values must outlive the
    // lexer.
    Lexer(std::string_view text, std::span<const double> refs) : text_(text), refs_(refs) {}

    // The next command, or nothing at the end of the text or at an error (see error()).
    std::optional<Command> next() {
        for (;;) {
            skipBlanks();
            if (at_ >= text_.size()) {
                return std::nullopt;
            }
            // Semicolons and commas between commands are optional separators, and runs of them are
            // skipped. The comma inside M is different: move() consumes it itself.
            if (text_[at_] == ';' || text_[at_] == ',') {
                ++at_;
                continue;
            }
            break;
        }
        const std::size_t start = at_;
        const char letter = upper(text_[at_++]);
        switch (letter) {
        case 'B':
            return Command{Op::Blind, 0, 0, start};
        case 'N':
            return Command{Op::NoUpdate, 0, 0, start};
        case 'U':
        case 'D':
        case 'L':
        case 'R':
        case 'E':
        case 'F':
        case 'G':
        case 'H':
            return direction(letter, start);
        case 'M':
            return move(start);
        case 'T':
            return turn(start);
        case 'A': {
            const auto n = number(Unsigned, true);
            if (!n) {
                return std::nullopt;
            }
            if (n->value > 3) {
                return fail(n->position, "A takes 0 to 3");
            }
            // Quarter turns become degrees, so A3 gives the same command as TA270.
            return Command{Op::TurnTo, 90 * n->value, 0, start};
        }
        case 'C': {
            const auto n = number(Unsigned, true);
            if (!n) {
                return std::nullopt;
            }
            // Only the low four bits count, so C17 selects colour 1. A value above 65535 is
            // rejected by number() before it gets here.
            return Command{Op::Colour, n->value & 15, 0, start};
        }
        case 'S': {
            const auto n = number(Unsigned, true);
            if (!n) {
                return std::nullopt;
            }
            if (n->value < 1 || n->value > 255) {
                return fail(n->position, "scale must be 1 to 255");
            }
            return Command{Op::Scale, n->value, 0, start};
        }
        default:
            return fail(start, "unknown command");
        }
    }

    const std::optional<DrawError>& error() const { return error_; }

  private:
    void skipBlanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n')) {
            ++at_;
        }
    }

    // Records the error and hands back nullopt, so a caller can report and give up in one return
    // statement.
    std::nullopt_t fail(std::size_t position, std::string message) {
        error_ = DrawError{position, std::move(message)};
        return std::nullopt;
    }

    // The length may be left out, so a bare U moves by 1. It may also be negative: U-5 gives dy =
    // 5 and goes down, because y grows downwards. Negating -32768 gives 32768, which is why the
    // offsets are int and not 16-bit.
    std::optional<Command> direction(char letter, std::size_t start) {
        const auto n = number(Signed, false);
        if (!n) {
            return std::nullopt;
        }
        const int v = n->value;
        int dx = 0;
        int dy = 0;
        switch (letter) {
        case 'U':
            dy = -v;
            break;
        case 'D':
            dy = v;
            break;
        case 'L':
            dx = -v;
            break;
        case 'R':
            dx = v;
            break;
        case 'E':
            dx = v;
            dy = -v;
            break;
        case 'F':
            dx = v;
            dy = v;
            break;
        case 'G':
            dx = -v;
            dy = v;
            break;
        default: // 'H'
            dx = -v;
            dy = -v;
            break;
        }
        return Command{Op::MoveBy, dx, dy, start};
    }

    std::optional<Command> move(std::size_t start) {
        // x is read before y, so in "M=,=" the first reference supplies x and the second y.
        const auto x = number(Signed, true);
        if (!x) {
            return std::nullopt;
        }
        skipBlanks();
        if (at_ >= text_.size() || text_[at_] != ',') {
            return fail(at_, "M needs \",\" between x and y");
        }
        ++at_;
        const auto y = number(Signed, true);
        if (!y) {
            return std::nullopt;
        }
        // Only the sign of x picks the mode: M+10,5 is an offset, while M10,-5 goes to the
        // absolute point (10, -5).
        return Command{x->signWritten ? Op::MoveBy : Op::MoveTo, x->value, y->value, start};
    }

    std::optional<Command> turn(std::size_t start) {
        skipBlanks();
        if (at_ >= text_.size() || upper(text_[at_]) != 'A') {
            return fail(start, "unknown command");
        }
        ++at_;
        const auto n = number(Signed, true);
        if (!n) {
            return std::nullopt;
        }
        if (n->value < -FullTurnDegrees || n->value > FullTurnDegrees) {
            return fail(n->position, "angle beyond 360 degrees");
        }
        // The remainder keeps its sign, so -90 stays -90 and the stored angle lies between -359
        // and 359.
        const int degrees = n->value % FullTurnDegrees; // 360 and -360 mean 0
        return Command{Op::TurnTo, degrees, 0, start};
    }

    // Digits, or "=" taking the next reference; a missing optional number gives 1.
    std::optional<Number> number(Range range, bool required) {
        skipBlanks();
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '=') {
            ++at_;
            return reference(start, range);
        }
        bool negative = false;
        bool signWritten = false;
        if (range.allowSign && at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
            negative = text_[at_] == '-';
            signWritten = true;
            ++at_;
        }
        if (at_ >= text_.size() || !isDigit(text_[at_])) {
            if (required || signWritten) {
                fail(at_, "number expected");
                return std::nullopt;
            }
            return Number{1, false, start};
        }
        // Saturates just past every range, so a long run of digits cannot overflow.
        long magnitude = 0;
        for (; at_ < text_.size() && isDigit(text_[at_]); ++at_) {
            magnitude = std::min(magnitude * 10 + (text_[at_] - '0'), 100000L);
        }
        const long value = negative ? -magnitude : magnitude;
        if (value < range.lo || value > range.hi) {
            fail(start, "number out of range");
            return std::nullopt;
        }
        return Number{static_cast<int>(value), signWritten, start};
    }

    std::optional<Number> reference(std::size_t start, Range range) {
        if (nextRef_ >= refs_.size()) {
            fail(start, "no value for the variable reference");
            return std::nullopt;
        }
        // References are used up strictly in the order their "=" signs appear in the string,
        // across all commands.
        const double v = refs_[nextRef_++];
        if (!std::isfinite(v)) {
            fail(start, "variable reference is not a number");
            return std::nullopt;
        }
        // The range check applies to the rounded value, so 3.4 is accepted for A as 3. A value of
        // -0.4 becomes 0 and therefore counts as unsigned.
        const std::optional<int> rounded = roundHalfEven(v);
        if (!rounded || *rounded < range.lo || *rounded > range.hi) {
            fail(start, "variable value out of range");
            return std::nullopt;
        }
        // As if its digits stood in the string: a negative value carries a written sign.
        return Number{*rounded, *rounded < 0, start};
    }

    std::string_view text_;
    std::span<const double> refs_;
    std::size_t at_ = 0;
    std::size_t nextRef_ = 0;
    std::optional<DrawError> error_;
};

struct Offset {
    int dx;
    int dy;
};

// Positive angles turn anticlockwise on a page whose y grows downwards: after A1, U10 starts as
// (0, -10) and becomes (-10, 0), a move to the left.
Offset turnAndScale(Offset d, int angleDegrees, float angleRadians, int scale) {
    if (angleDegrees != 0) {
        const double c = std::cos(static_cast<double>(angleRadians));
        const double s = std::sin(static_cast<double>(angleRadians));
        // |dx|, |dy| <= 32768, so both stay far inside the rounding helper's limit.
        const double x = d.dx * c + d.dy * s;
        const double y = d.dy * c - d.dx * s;
        // Rounding to whole pixels comes before scaling, and the order shows: with TA45 and S8, R1
        // becomes (1, -1) and then (2, -2), whereas scaling first would round 1.41 down to 1.
        d = Offset{roundHalfEven(x).value_or(0), roundHalfEven(y).value_or(0)};
    }
    // Scale counts in quarters, so 4 leaves lengths unchanged. Multiplying first keeps the
    // fraction until the division, which drops it towards zero: at S1, 5 becomes 1 and -5 becomes
    // -1.
    return Offset{d.dx * scale / 4, d.dy * scale / 4};
}

// Takes the full-width sum, so a target is tested before it is narrowed to the pen's 16-bit
// coordinates.
bool fitsPen(long v) {
    return v >= std::numeric_limits<std::int16_t>::min() &&
           v <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

void DrawMacro::reset() {
    colour_ = 15;
    angleDegrees_ = 0;
    angleRadians_ = 0.0F;
    scale_ = 4;
}

std::optional<DrawError> DrawMacro::run(Painter& page, std::string_view text,
                                        std::span<const double> refs) {
    // Created afresh for each call, so reference counting starts again at the first value with
    // every string.
    Lexer lexer(text, refs);
    bool blind = false;
    bool noUpdate = false;

    while (const std::optional<Command> command = lexer.next()) {
        switch (command->op) {
        case Op::Blind:
            blind = true;
            continue; // the flags outlive B and N themselves
        case Op::NoUpdate:
            noUpdate = true;
            continue;
        case Op::MoveBy:
        case Op::MoveTo: {
            const PenPosition pen = page.canvas().pen();
            long tx = command->a;
            long ty = command->b;
            if (command->op == Op::MoveBy) {
                const Offset d =
                    turnAndScale({command->a, command->b}, angleDegrees_, angleRadians_, scale_);
                tx = pen.x + long{d.dx};
                ty = pen.y + long{d.dy};
            }
            // Checked before drawing, so a rejected move leaves neither a line nor a changed pen.
            if (!fitsPen(tx) || !fitsPen(ty)) {
                return DrawError{command->position, "move leaves the pen's 16-bit range"};
            }
            // B suppresses the line and N the pen update, independently: BU10 only moves the pen,
            // NR5 draws and leaves the pen where it was, and a move with both flags does neither.
            if (!blind) {
                page.plotLine(pen.x, pen.y, static_cast<int>(tx), static_cast<int>(ty), colour_);
            }
            if (!noUpdate) {
                page.canvas().setPen(
                    PenPosition{static_cast<std::int16_t>(tx), static_cast<std::int16_t>(ty)});
            }
            break;
        }
        case Op::TurnTo:
            angleDegrees_ = command->a;
            // Must change together with the degrees: turnAndScale tests the degrees to see whether
            // to turn at all, but computes with the radians.
            angleRadians_ = std::numbers::pi_v<float> * static_cast<float>(angleDegrees_) / 180.0F;
            break;
        case Op::Colour:
            colour_ = command->a;
            break;
        case Op::Scale:
            scale_ = command->a;
            break;
        }
        // Reached after any command other than B or N, not just after moves: in "B C4 U5" the
        // colour change uses up the B, so U5 draws its line.
        blind = false;
        noUpdate = false;
    }
    // The loop ends both at the end of the text and at a lexer error. The stored error tells them
    // apart and is empty when the whole string was carried out.
    return lexer.error();
}

} // namespace graphics
