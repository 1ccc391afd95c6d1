/*
 * Decodes single UTF-8 characters, well-formed and malformed, and sends page codes to UTF-8 and
 * back. Malformed bytes must be refused by the decoder and by the conversion to the page's codes
 * alike.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graphics/Cp437.h"

namespace {

struct DecodeCase {
    const char* name;
    // A std::string and not a char pointer, because the Nul row holds a zero byte that would end a
    // C string.
    std::string bytes;
    std::optional<char32_t> codePoint; // nothing: malformed
    std::size_t length = 0;
};

class DecodeUtf8 : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8, TakesWellFormedCharactersOnly) {
    const DecodeCase& c = GetParam();
    const auto got = graphics::decodeUtf8(c.bytes);
    ASSERT_EQ(got.has_value(), c.codePoint.has_value());
    if (got) {
        EXPECT_EQ(got->codePoint, *c.codePoint);
        EXPECT_EQ(got->length, c.length);
    }
    // Refused for the page's code page too, where drawing would take the bytes as codes.
    if (!c.codePoint && !c.bytes.empty()) {
        EXPECT_FALSE(graphics::toCp437(c.bytes));
    }
}

// The umlaut row has an x behind it to show that only two bytes are taken. ED A0 80 would be
// 0xD800, the first surrogate, and F4 90 80 80 would be 0x110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeUtf8,
    testing::Values(DecodeCase{"Ascii", "a", U'a', 1},
                    DecodeCase{"Nul", std::string(1, '\0'), 0, 1},
                    DecodeCase{"Umlaut", "\xC3\xA4x", U'ä', 2},
                    DecodeCase{"BoxDrawing", "\xE2\x94\x80", 0x2500, 3},
                    DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", 0x1F600, 4},
                    DecodeCase{"Empty", "", std::nullopt},
                    DecodeCase{"StrayContinuation", "\x80", std::nullopt},
                    DecodeCase{"CutShort", "\xE2\x94", std::nullopt},
                    DecodeCase{"ContinuationMissing", "\xC3x", std::nullopt},
                    DecodeCase{"OverlongSlash", "\xC0\xAF", std::nullopt},
                    DecodeCase{"OverlongNul", "\xE0\x80\x80", std::nullopt},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", std::nullopt},
                    DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", std::nullopt},
                    DecodeCase{"FiveByteLead", "\xF8\x88\x80\x80\x80", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Every code but 0 (a blank, like 32) comes back from its UTF-8 form.
TEST(Cp437, EveryCodeSurvivesTheWayToUtf8AndBack) {
    // The counter is an int because an 8-bit one could not reach 256 and the loop would not end.
    for (int code = 1; code < 256; ++code) {
        const std::string one(1, static_cast<char>(code));
        EXPECT_EQ(graphics::toCp437(graphics::cp437ToUtf8(one)), one) << code;
    }
}

} // namespace
