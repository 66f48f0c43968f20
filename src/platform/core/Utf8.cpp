/*
 * Converts between UTF-8 and code points, one character at a time. Every walk over a byte string
 * steps by the length DecodeAt reports, which is at least 1 even for bad input, so the loops end
 * and agree on where characters start. Encoding goes through Append, so in both directions
 * malformed input becomes U+FFFD rather than an error.
 */
#include "platform/core/Utf8.h"

namespace platform::utf8 {

Decoded DecodeAt(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    int extra = 0;
    char32_t value = 0;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
        // E0 80 to E0 9F would spell values below U+0800, which fit in two bytes; ED A0 and up
        // would spell surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        // F0 90 begins at U+10000, the first value needing four bytes, and F4 8F ends at U+10FFFF.
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    std::size_t length = 1;
    for (int i = 0; i < extra; ++i) {
        const std::size_t pos = at + length;
        if (pos >= text.size()) {
            return {Replacement, length, false};
        }
        const unsigned char next = byte(pos);
        const bool inRange = i == 0 ? next >= low && next <= high : (next & 0xC0) == 0x80;
        if (!inRange) {
            // The byte that broke the sequence is not counted, so decoding resumes on it: E2 41
            // gives one replacement of length 1, then "A".
            return {Replacement, length, false};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
        ++length;
    }
    return {value, length, true};
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is an upper bound and the loop never
    // reallocates.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        out.push_back(Next(text, pos));
    }
    return out;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        pos += DecodeAt(text, pos).length;
    }
    return count;
}

std::size_t PrefixBytes(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t seen = 0; seen < count && pos < text.size(); ++seen) {
        pos += DecodeAt(text, pos).length;
    }
    return pos;
}

void Append(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        c = Replacement;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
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

std::string FromUtf32(std::u32string_view text) {
    std::string out;
    // Only a starting guess: characters of three or four bytes can make the string grow further.
    out.reserve(text.size() * 2);
    for (char32_t c : text) {
        Append(out, c);
    }
    return out;
}

}  // namespace platform::utf8
