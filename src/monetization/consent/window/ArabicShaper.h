// Arabic text for a renderer that draws left to right and knows no shaping: every Arabic letter
// becomes its contextual presentation form (isolated, initial, medial, final; lam-alef as one
// ligature) by the Unicode joining rules, and each line is put in display order word by word: the
// words' order is reversed and so are the letters of every word that holds Arabic, while a run of
// other words (a Latin name, a number) keeps its own order. No bidi pass may run on the result.
#pragma once

#include <string>
#include <string_view>

namespace Kelvo {

class ArabicShaper {
public:
    // Presentation forms in logical order (no reordering).
    [[nodiscard]] static std::u32string ShapeLogical(std::u32string_view text);
    // Shaped and in display order, line by line.
    [[nodiscard]] static std::string ShapeForDisplay(std::string_view text);
    [[nodiscard]] static std::u32string ShapeForDisplay(std::u32string_view text);
    [[nodiscard]] static bool IsArabic(char32_t c);
};

}  // namespace Kelvo
