// The project's one UTF-8 decoder and encoder.
//
// A sequence is valid only in its shortest form, outside the surrogates U+D800..U+DFFF and at
// most U+10FFFF. An invalid one decodes as U+FFFD over its longest valid-looking start (at least
// one byte): a truncated "E2 82" is one replacement, a stray continuation byte or a C0, C1 or
// F5..FF lead is one replacement per byte. Pure functions; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

struct Decoded {
    char32_t codepoint = Replacement;  // U+FFFD when invalid
    std::size_t length = 1;            // bytes taken, at least 1 when any remain
    bool valid = false;
};

// The sequence starting at text[at]; at must be inside text.
[[nodiscard]] Decoded DecodeAt(std::string_view text, std::size_t at);

// The code point at text[pos], moving pos past it.
[[nodiscard]] inline char32_t Next(std::string_view text, std::size_t& pos) {
    const Decoded decoded = DecodeAt(text, pos);
    pos += decoded.length;
    return decoded.codepoint;
}

// Every code point of text, invalid sequences as U+FFFD.
[[nodiscard]] std::u32string ToUtf32(std::string_view text);
// Characters in text, an invalid sequence counting as one.
[[nodiscard]] std::size_t CountCharacters(std::string_view text);
// Bytes of text's first count characters (all of it when it has fewer), never cutting one in two.
[[nodiscard]] std::size_t PrefixBytes(std::string_view text, std::size_t count);

// Appends codepoint's UTF-8 bytes; a surrogate or a value above U+10FFFF appends U+FFFD.
void Append(std::string& out, char32_t codepoint);
[[nodiscard]] std::string FromUtf32(std::u32string_view text);

}  // namespace platform::utf8
