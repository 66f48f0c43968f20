#include "monetization/consent/window/DevanagariGlyphConverter.h"

#include "monetization/consent/window/UnicodeText.h"

namespace Kelvo {
namespace {

constexpr char32_t VowelSignI = U'\u093F';
constexpr char32_t Nukta = U'\u093C';
constexpr char32_t Virama = U'\u094D';

bool IsConsonant(char32_t c) {
    return (c >= U'\u0915' && c <= U'\u0939') || (c >= U'\u0958' && c <= U'\u095F');
}

}  // namespace

std::u32string DevanagariGlyphConverter::Convert(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsConsonant(text[i])) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        // The cluster: consonant [nukta] (virama consonant [nukta])*.
        std::size_t end = i + 1;
        while (true) {
            if (end < text.size() && text[end] == Nukta) {
                ++end;
            }
            // A virama with no consonant after it ends the cluster and is copied on its own.
            if (end + 1 < text.size() && text[end] == Virama && IsConsonant(text[end + 1])) {
                end += 2;
                continue;
            }
            break;
        }
        // For U+0928 U+094D U+0926 U+093F, end reaches 3, so the sign is written first, then the
        // three cluster code points, and i moves to 4.
        if (end < text.size() && text[end] == VowelSignI) {
            out.push_back(VowelSignI);
            out.append(text.substr(i, end - i));
            i = end + 1;
        } else {
            out.append(text.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

std::string DevanagariGlyphConverter::Convert(std::string_view text) {
    return UnicodeText::ToUtf8(Convert(UnicodeText::ToUtf32(text)));
}

}  // namespace Kelvo
