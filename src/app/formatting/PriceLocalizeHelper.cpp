/*
 * Walks a UTF-8 string byte by byte to cut out the first numeric run without a regex engine.
 * TryGetPrice skips to the first ASCII digit, then keeps asking SeparatorLength how many bytes the
 * next accepted character takes, and a result of 0 ends the run.
 */
#include "app/formatting/PriceLocalizeHelper.h"

#include <cstdint>

namespace app {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Byte length of the white space or separator at text[at], 0 when there is none there.
std::size_t SeparatorLength(std::string_view text, std::size_t at) {
    // Plain char may be signed, in which case bytes from 0x80 up would be negative and never equal
    // constants such as 0xC2.
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    char c = text[at];
    // Digits count here too, so the caller needs only this one test per character.
    if (IsDigit(c) || c == ',' || c == '.' || c == ' ' || (c >= '\t' && c <= '\r')) {
        return 1;
    }
    // Bytes remaining from at, checked before each multi-byte match so that a sequence cut off at
    // the end isn't read past the text.
    std::size_t left = text.size() - at;
    if (left >= 2 && byte(at) == 0xC2 && (byte(at + 1) == 0xA0 || byte(at + 1) == 0x85)) {
        return 2;  // U+00A0, U+0085
    }
    if (left >= 3 && byte(at) == 0xE1 && byte(at + 1) == 0x9A && byte(at + 2) == 0x80) {
        return 3;  // U+1680
    }
    if (left >= 3 && byte(at) == 0xE2 && byte(at + 1) == 0x80 &&
        (byte(at + 2) <= 0x8A || byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9 || byte(at + 2) == 0xAF)) {
        return 3;  // U+2000-U+200A, U+2028, U+2029, U+202F
    }
    if (left >= 3 && byte(at) == 0xE2 && byte(at + 1) == 0x81 && byte(at + 2) == 0x9F) {
        return 3;  // U+205F
    }
    if (left >= 3 && byte(at) == 0xE3 && byte(at + 1) == 0x80 && byte(at + 2) == 0x80) {
        return 3;  // U+3000
    }
    return 0;
}

}  // namespace

bool PriceLocalizeHelper::TryGetPrice(std::string_view price, std::string& priceValueText) {
    std::size_t begin = 0;
    while (begin < price.size() && !IsDigit(price[begin])) {
        ++begin;
    }
    if (begin == price.size()) {
        return false;
    }
    std::size_t end = begin;
    while (end < price.size()) {
        std::size_t length = SeparatorLength(price, end);
        if (length == 0) {
            break;
        }
        end += length;
    }
    priceValueText.assign(price.substr(begin, end - begin));
    return true;
}

}  // namespace app
