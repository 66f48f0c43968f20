// Hindi text for a renderer that draws code points one by one, left to right, with no shaping:
// Unicode Devanagari is converted into the order its glyphs are drawn in. The vowel sign I
// (U+093F), written after its consonant cluster, is drawn before it, so it moves in front of the
// cluster (a consonant with its nukta and any virama-joined consonants). Everything else keeps its
// place; marks above and below are drawn over the glyph before them by the Devanagari font.
#pragma once

#include <string>
#include <string_view>

namespace Kelvo {

class DevanagariGlyphConverter {
public:
    [[nodiscard]] static std::string Convert(std::string_view text);
    [[nodiscard]] static std::u32string Convert(std::u32string_view text);
};

}  // namespace Kelvo
