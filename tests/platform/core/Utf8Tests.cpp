/*
 * Checks UTF-8 decoding, character counting, prefix cutting and conversion to and from UTF-32.
 * Decode walks a string by repeated DecodeAt calls, and the table compares the code point and
 * length of each step, which pins down both the replacement character and how far decoding moves
 * on after bad bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Utf8.h"

namespace platform {
namespace {

struct Step {
    char32_t codepoint;
    std::size_t length;
};

std::vector<Step> Decode(std::string_view text) {
    std::vector<Step> steps;
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Decoded decoded = utf8::DecodeAt(text, pos);
        // None of the cases holds a literal U+FFFD.
        EXPECT_EQ(decoded.valid, decoded.codepoint != utf8::Replacement);
        steps.push_back({decoded.codepoint, decoded.length});
        // The reported length drives the loop, so a length of zero would never end it.
        pos += decoded.length;
    }
    return steps;
}

TEST(Utf8Test, DecodesOnlyShortestFormsOutsideTheSurrogates) {
    constexpr char32_t Bad = utf8::Replacement;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Step> steps;
    };
    // In each row the step lengths add up to the byte count. A sequence cut short is one bad step
    // over the bytes that fitted: F0 9F 98 before '!' gives length 3. When the second byte cannot
    // follow the lead, as in E0 80 AF, the lead is a bad step alone and each leftover continuation
    // byte is another, giving three steps of 1.
    const Case cases[] = {
        {"ascii", "a/", {{U'a', 1}, {U'/', 1}}},
        {"two bytes", "\xC3\xA9", {{U'\u00E9', 2}}},
        {"three bytes", "\xE2\x82\xAC", {{U'\u20AC', 3}}},
        {"four bytes", "\xF0\x9F\x98\x80", {{U'\U0001F600', 4}}},
        {"last of the BMP", "\xEF\xBF\xBF", {{U'\uFFFF', 3}}},
        {"last code point", "\xF4\x8F\xBF\xBF", {{U'\U0010FFFF', 4}}},
        {"first after the surrogates", "\xEE\x80\x80", {{U'\uE000', 3}}},
        {"overlong slash C0 AF", "\xC0\xAF", {{Bad, 1}, {Bad, 1}}},
        {"overlong C1 BF", "\xC1\xBF", {{Bad, 1}, {Bad, 1}}},
        {"overlong three-byte slash", "\xE0\x80\xAF", {{Bad, 1}, {Bad, 1}, {Bad, 1}}},
        {"overlong three-byte U+07FF", "\xE0\x9F\xBF", {{Bad, 1}, {Bad, 1}, {Bad, 1}}},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", {{Bad, 1}, {Bad, 1}, {Bad, 1}, {Bad, 1}}},
        {"high surrogate", "\xED\xA0\x80", {{Bad, 1}, {Bad, 1}, {Bad, 1}}},
        {"low surrogate", "\xED\xBF\xBF", {{Bad, 1}, {Bad, 1}, {Bad, 1}}},
        {"truncated at the end", "a\xE2\x82", {{U'a', 1}, {Bad, 2}}},
        {"truncated before ascii", "\xF0\x9F\x98!", {{Bad, 3}, {U'!', 1}}},
        {"lone lead at the end", "\xC3", {{Bad, 1}}},
        {"stray continuation", "\x80z", {{Bad, 1}, {U'z', 1}}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {{Bad, 1}, {Bad, 1}, {Bad, 1}, {Bad, 1}}},
        {"lead F5", "\xF5\x80", {{Bad, 1}, {Bad, 1}}},
        {"byte FF", "\xFF", {{Bad, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<Step> steps = Decode(c.bytes);
        // Stops on a size mismatch, since the loop below indexes both lists with the same i.
        ASSERT_EQ(steps.size(), c.steps.size()) << c.name;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].codepoint, c.steps[i].codepoint) << c.name << " step " << i;
            EXPECT_EQ(steps[i].length, c.steps[i].length) << c.name << " step " << i;
        }
    }
}

TEST(Utf8Test, CountsAndCutsWholeCharacters) {
    // Lengths 1, 2, 3, 4 and 1 make 11 bytes, and the stray FF counts as a character. Two
    // characters end at 1 + 2 = 3, four at 10, and a limit past the end gives all 11.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF";
    EXPECT_EQ(utf8::CountCharacters(text), 5u);
    EXPECT_EQ(utf8::PrefixBytes(text, 0), 0u);
    EXPECT_EQ(utf8::PrefixBytes(text, 2), 3u);
    EXPECT_EQ(utf8::PrefixBytes(text, 4), 10u);
    EXPECT_EQ(utf8::PrefixBytes(text, 99), text.size());
}

TEST(Utf8Test, EncodingRoundTripsAndReplacesWhatIsNoCharacter) {
    const std::u32string text = U"a\u00E9\u20AC\U0001F600\U0010FFFF";
    EXPECT_EQ(utf8::ToUtf32(utf8::FromUtf32(text)), text);
    // A surrogate and a value above 10FFFF each become U+FFFD, encoded as EF BF BD, so two inputs
    // give six bytes.
    EXPECT_EQ(utf8::FromUtf32(std::u32string{char32_t{0xD800}, char32_t{0x110000}}),
              "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace platform
