/*
 * Text is packed with Gzip::Compress or with zlib directly and given back to Gzip::TryDecompress
 * together with a cap on the unpacked size. Good input must come back unchanged, also when the cap
 * equals its size. Input that is too large, cut short, altered or followed by extra bytes must
 * fail with a fitting reason and leave the output string as it was.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

#include "platform/core/Random.h"
#include "platform/store/Gzip.h"

namespace platform {
namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

std::string Text(std::size_t size) {
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += "fighter " + std::to_string(i % 977) + " walks the lane; ";
    }
    text.resize(size);
    return text;
}

// Gives a zlib stream, which has a different header and checksum from gzip. compressBound sizes
// the buffer for the worst case, then compress puts the real length into size and the buffer is
// cut to it.
std::string ZlibCompress(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
             static_cast<uLong>(bytes.size()));
    out.resize(size);
    return out;
}

// 50 MB of zeros squeezed into about 50 KB: what a hostile download would send.
const std::string& ZeroBomb() {
    // The static is built on first use and then kept, so the 50 MB are compressed once and the
    // returned reference stays valid.
    static const std::string bomb = Gzip::Compress(std::string(50 * kMegabyte, '\0'), 9);
    return bomb;
}

TEST(GzipTest, RoundTripsSizesAroundTheChunkBorders) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65535}, std::size_t{65536},
                             std::size_t{65537}, 3 * kMegabyte + 7}) {
        std::string original = Text(size);
        std::string restored = "untouched";

        std::string packed = Gzip::Compress(original);

        // A gzip member has at least a 10-byte header and an 8-byte trailer, so even empty input
        // gives 18 bytes. The check also guards the two reads of the signature below.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
        EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
        // The cap is the exact size, so size 0 runs with a cap of 0 and must still succeed and
        // replace "untouched" with an empty string.
        ASSERT_TRUE(Gzip::TryDecompress(packed, size, restored)) << size;
        EXPECT_EQ(restored, original);
    }
}

TEST(GzipTest, ReadsZlibStreamsAndConcatenatedGzipMembers) {
    std::string zlibOut;
    std::string gzipOut;

    ASSERT_TRUE(Gzip::TryDecompress(ZlibCompress("lane one"), 100, zlibOut));
    ASSERT_TRUE(Gzip::TryDecompress(Gzip::Compress("lane one, ") + Gzip::Compress("lane two"), 100, gzipOut));

    EXPECT_EQ(zlibOut, "lane one");
    EXPECT_EQ(gzipOut, "lane one, lane two");
}

TEST(GzipTest, CapIsInclusive) {
    std::string original = Text(200000);
    std::string packed = Gzip::Compress(original);
    std::string exact;
    std::string under = "untouched";
    std::string error;

    EXPECT_TRUE(Gzip::TryDecompress(packed, original.size(), exact));
    EXPECT_FALSE(Gzip::TryDecompress(packed, original.size() - 1, under, &error));

    EXPECT_EQ(exact, original);
    EXPECT_EQ(under, "untouched");
    EXPECT_NE(error.find("cap"), std::string::npos) << error;
}

TEST(GzipTest, RefusesABombPastTheCap) {
    std::string out = "untouched";
    std::string error;

    EXPECT_LT(ZeroBomb().size(), 200 * 1024u);
    EXPECT_FALSE(Gzip::TryDecompress(ZeroBomb(), kMegabyte, out, &error));

    EXPECT_EQ(out, "untouched");
    EXPECT_NE(error.find("cap"), std::string::npos) << error;
}

TEST(GzipTest, RefusesDamagedInput) {
    const std::string packed = Gzip::Compress(Text(100000));
    std::string flippedBody = packed;
    flippedBody[packed.size() / 2] ^= 0x55;
    std::string badCrc = packed;
    // The gzip trailer is 4 bytes of CRC followed by 4 bytes of length. Counting back from the
    // end, 6 lands in the CRC and 2 in the length, so the two checks are tested apart.
    badCrc[packed.size() - 6] ^= 0x01;
    std::string badLength = packed;
    badLength[packed.size() - 2] ^= 0x01;
    std::string randomBytes(4096, '\0');
    Random random(7);
    for (char& c : randomBytes) {
        c = static_cast<char>(random.Range(0, 256));
    }
    // The gzip signature makes the decoder take the noise for gzip instead of refusing it on its
    // first bytes.
    randomBytes[0] = '\x1f';
    randomBytes[1] = '\x8b';

    const std::pair<std::string, std::string> cases[] = {
        {"", "empty"},
        {packed.substr(0, 1), "truncated"},
        {packed.substr(0, 10), "truncated"},
        {packed.substr(0, packed.size() / 2), "truncated"},
        {packed.substr(0, packed.size() - 1), "truncated"},
        {flippedBody, "corrupt"},
        {badCrc, "corrupt"},
        {badLength, "corrupt"},
        {"plain text, not compressed at all", "corrupt"},
        {randomBytes, "corrupt"},
        {packed + "trailing", "after the end"},
        {ZlibCompress("x") + ZlibCompress("y"), "after the end"},
    };
    for (const auto& [input, reason] : cases) {
        std::string out = "untouched";
        std::string error;

        // The cap is far above the 100000 bytes packed here, so it cannot be the cause of a
        // failure.
        EXPECT_FALSE(Gzip::TryDecompress(input, 10 * kMegabyte, out, &error)) << reason;
        EXPECT_EQ(out, "untouched");
        EXPECT_NE(error.find(reason), std::string::npos) << "want '" << reason << "', got '" << error << "'";
    }
}

}  // namespace
}  // namespace platform
