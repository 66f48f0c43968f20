/*
 * Converts text between UTF-8 bytes and code points by bit masks. The decoder moves forward on
 * every pass, by a whole sequence or by one bad byte, so it ends on any input, and empty text
 * gives an empty result.
 */
#include "monetization/consent/window/UnicodeText.h"

namespace Kelvo::UnicodeText {

std::u32string ToUtf32(std::string_view text) {
    std::u32string out;
    // Each pass uses up at least one byte and adds one code point, so the byte count is enough
    // room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // A stray continuation byte has length 0; the size check keeps the loop below from reading
        // past the end. A text ending in E2 82 gives two U+FFFD, one for each byte.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits. For C3 A9 it is 0x1F, leaving 3; then (3 << 6) |
        // 0x29 is U+00E9.
        char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Skips the lead alone, so the bytes after it are read again: E2 41 42 gives U+FFFD,
            // A, B.
            ++i;
            continue;
        }
        out.push_back(codepoint);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace Kelvo::UnicodeText
