/*
 * Known byte and text pairs go through Base64::Encode and TryDecode, then prefixes of a 256-byte
 * string make the round trip. A last table holds texts the decoder must refuse, where the output
 * has to stay as it was and the error has to name the reason. A text with two faults, such as "Zm
 * 9v" with its space and its five characters, is expected to fail on length, so the order of the
 * checks is pinned too.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/store/Base64.h"

namespace platform {
namespace {

TEST(Base64Test, EncodesTheStandardVectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : cases) {
        std::string decoded = "untouched";

        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_TRUE(Base64::TryDecode(text, decoded)) << text;
        EXPECT_EQ(decoded, bytes);
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryLength) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    // The bound is inclusive, so lengths run from 0 to 256 and cover all three remainders modulo
    // 3, which decide between no, one or two padding characters.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        std::string decoded;
        std::string piece = bytes.substr(0, length);

        ASSERT_TRUE(Base64::TryDecode(Base64::Encode(piece), decoded));
        ASSERT_EQ(decoded, piece);
    }
}

TEST(Base64Test, RejectsAnythingEncodeCouldNotHaveWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zg=", "length"},
        {"Zm9", "length"},
        {"Z", "length"},
        {"Zm9vY", "length"},
        {"Zg", "length"},
        {"Zm 9v", "length"},
        {"Zm9v Yg==", "length"},
        {"Zm9\nv", "length"},
        {"Zm9\n", "not base64"},
        {"Zm9 ", "not base64"},
        {"Zm-v", "not base64"},
        {"Zm_v", "not base64"},
        {"Zm9v\xc3\xa9Yg", "not base64"},
        {std::string("Zm9\0", 4), "not base64"},
        {"Z===", "padding"},
        {"====", "padding"},
        {"=Zm9", "padding"},
        {"Zm=v", "padding"},
        {"Zg==Zg==", "padding"},
        {"Zm9vYg=====", "length"},
        {"Zh==", "unused bits"},
        {"Zm9=", "unused bits"},
    };
    for (const auto& [text, reason] : cases) {
        std::string decoded = "untouched";
        std::string error;

        EXPECT_FALSE(Base64::TryDecode(text, decoded, &error)) << "'" << text << "'";
        EXPECT_EQ(decoded, "untouched");
        EXPECT_NE(error.find(reason), std::string::npos) << "'" << text << "': " << error;
    }
}

}  // namespace
}  // namespace platform
