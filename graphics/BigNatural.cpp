/*
 * Exact arithmetic on 32-bit limbs, least significant first, with 64-bit intermediates that catch
 * carries and borrows. Every operation that changes the limbs ends in trim(), and both comparison
 * and bit length rely on the nonzero top limb this leaves. Division is built from the other parts:
 * it shifts a copy of the divisor up, then compares, subtracts and halves.
 */
#include "graphics/BigNatural.h"

#include <bit>
#include <stdexcept>

namespace graphics {

BigNatural::BigNatural(std::uint64_t value) {
    limbs_[0] = static_cast<std::uint32_t>(value);
    limbs_[1] = static_cast<std::uint32_t>(value >> 32);
    size_ = 2;
    trim();
}

void BigNatural::trim() {
    while (size_ > 0 && limbs_[static_cast<std::size_t>(size_ - 1)] == 0) {
        --size_;
    }
}

int BigNatural::bitLength() const {
    if (size_ == 0) {
        return 0;
    }
    const std::uint32_t top = limbs_[static_cast<std::size_t>(size_ - 1)];
    return (size_ - 1) * 32 + static_cast<int>(std::bit_width(top));
}

// The size check comes before any limb is written, so a refused shift leaves the value as it was.
void BigNatural::shiftLeft(int bits) {
    if (size_ == 0 || bits <= 0) {
        return;
    }
    if (bitLength() + bits > MaxBits) {
        throw std::length_error("BigNatural: shift beyond its capacity");
    }
    const int whole = bits / 32;
    const int part = bits % 32;
    const int newSize = size_ + whole + 1;
    // Runs from the top down because the shift is in place: each limb is made from limbs at or
    // below it, which must still hold their old values. For 1 shifted by 33, limb 1 becomes 2 and
    // the others 0.
    for (int i = newSize - 1; i >= 0; --i) {
        const int from = i - whole;
        const std::uint64_t high =
            from >= 0 && from < size_ ? limbs_[static_cast<std::size_t>(from)] : 0;
        const std::uint64_t low =
            from - 1 >= 0 && from - 1 < size_ ? limbs_[static_cast<std::size_t>(from - 1)] : 0;
        const std::uint64_t pair = (high << 32) | low;
        // newSize can be one above the capacity; the check above ensures that the limb skipped
        // here would be zero.
        if (i < LimbCount) {
            limbs_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(pair >> (32 - part));
        }
    }
    size_ = std::min(newSize, LimbCount);
    trim();
}

void BigNatural::shiftRightOne() {
    for (int i = 0; i < size_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::uint32_t above = i + 1 < size_ ? limbs_[at + 1] : 0;
        limbs_[at] = (limbs_[at] >> 1) | (above << 31);
    }
    trim();
}

void BigNatural::multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (int i = 0; i < size_; ++i) {
        auto& limb = limbs_[static_cast<std::size_t>(i)];
        // Cannot overflow: the largest limb times the largest factor plus a 32-bit carry stays
        // below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        if (size_ == LimbCount) {
            throw std::length_error("BigNatural: product beyond its capacity");
        }
        limbs_[static_cast<std::size_t>(size_)] = static_cast<std::uint32_t>(carry);
        ++size_;
    }
    trim();
}

// 10^9 is the largest power of ten that fits a 32-bit factor. An exponent of 20 multiplies by it
// twice, then by 100; zero or less leaves the value unchanged.
void BigNatural::multiplyByPowerOfTen(int exponent) {
    constexpr std::uint32_t NineZeros = 1'000'000'000;
    for (; exponent >= 9; exponent -= 9) {
        multiplyAdd(NineZeros, 0);
    }
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) {
        rest *= 10;
    }
    multiplyAdd(rest, 0);
}

void BigNatural::subtract(const BigNatural& smaller) {
    std::int64_t borrow = 0;
    for (int i = 0; i < size_; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::int64_t other = i < smaller.size_ ? smaller.limbs_[at] : 0;
        std::int64_t difference = std::int64_t{limbs_[at]} - other - borrow;
        borrow = difference < 0 ? 1 : 0;
        if (difference < 0) {
            difference += std::int64_t{1} << 32;
        }
        limbs_[at] = static_cast<std::uint32_t>(difference);
    }
    trim();
}

std::uint32_t BigNatural::divideWithSmallQuotient(const BigNatural& divisor) {
    if (divisor.isZero()) {
        throw std::domain_error("BigNatural: division by zero");
    }
    if (*this < divisor) {
        return 0;
    }
    // Long division one quotient bit at a time, from bit 31 down.
    const int bits = bitLength() - divisor.bitLength();
    // A difference of 33 bits already means a quotient above 2^32. At exactly 32 it may or may not
    // fit, which the check after the loop decides.
    if (bits > 32) {
        throw std::domain_error("BigNatural: quotient beyond 32 bits");
    }
    std::uint64_t quotient = 0;
    BigNatural shifted = divisor;
    shifted.shiftLeft(bits);
    // 100 / 7 starts at bit 4: 112 is too large, then 56, 28 and 14 are subtracted, giving
    // quotient 14 and remainder 2.
    for (int bit = bits; bit >= 0; --bit) {
        if (*this >= shifted) {
            subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
        shifted.shiftRightOne();
    }
    if (quotient > UINT32_MAX) {
        throw std::domain_error("BigNatural: quotient beyond 32 bits");
    }
    return static_cast<std::uint32_t>(quotient);
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
    if (a.size_ != b.size_) {
        return a.size_ <=> b.size_;
    }
    for (int i = a.size_ - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        if (a.limbs_[at] != b.limbs_[at]) {
            return a.limbs_[at] <=> b.limbs_[at];
        }
    }
    return std::strong_ordering::equal;
}

} // namespace graphics
