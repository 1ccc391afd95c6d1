#pragma once

#include <array>
#include <compare>
#include <cstdint>

namespace graphics {

// A natural number of up to 2048 bits in a fixed array: enough to hold any double or float, or a
// short decimal text, exactly, so that decimal conversions round by the exact value.
class BigNatural {
  public:
    static constexpr int MaxBits = 2048;

    explicit BigNatural(std::uint64_t value = 0);

    bool isZero() const { return size_ == 0; }
    // Bits up to the highest one set; 0 for zero.
    int bitLength() const;

    // Each throws std::length_error when the result would not fit.
    void shiftLeft(int bits);
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void multiplyByPowerOfTen(int exponent);
    // *this - smaller; `smaller` must not be larger.
    void subtract(const BigNatural& smaller);

    // floor(*this / divisor), which must be below 2^32 (throws std::domain_error otherwise);
    // *this becomes the remainder.
    std::uint32_t divideWithSmallQuotient(const BigNatural& divisor);

    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
    friend bool operator==(const BigNatural& a, const BigNatural& b) {
        return (a <=> b) == std::strong_ordering::equal;
    }

  private:
    static constexpr int LimbCount = MaxBits / 32;
    void trim();
    void shiftRightOne();

    std::array<std::uint32_t, LimbCount> limbs_{}; // least significant first
    int size_ = 0;                                 // limbs in use; the top one is not zero
};

} // namespace graphics
