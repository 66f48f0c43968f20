/*
 * Display text is built in layers: UTF-8 is decoded, split into lines and then words, and each
 * word holding Arabic is shaped and reversed. Shaping has to come before the reversal, because a
 * letter's form depends on its neighbours in logical order. Joining is decided from the form table
 * alone, where a zero entry means that the letter cannot join on that side.
 */
#include "monetization/consent/window/ArabicShaper.h"

#include <algorithm>
#include <vector>

#include "monetization/consent/window/UnicodeText.h"

namespace Kelvo {
namespace {

// Presentation forms of one letter; 0 where the letter has none (it joins on one side only).
struct Forms {
    char32_t letter;
    char32_t isolated;
    // Zero means the letter does not join to the one before it, as with hamza U+0621.
    char32_t final;
    // Zero means the letter does not join to the one after it, as with alef U+0627; JoinsForward
    // relies on this.
    char32_t initial;
    char32_t medial;
};

// A letter missing from this table is copied unchanged and breaks the joining on both sides.
// Tatweel U+0640 maps to itself in all four forms, so it connects its neighbours without changing
// shape.
constexpr Forms FormTable[] = {
    {U'\u0621', U'\uFE80', 0, 0, 0},
    {U'\u0622', U'\uFE81', U'\uFE82', 0, 0},
    {U'\u0623', U'\uFE83', U'\uFE84', 0, 0},
    {U'\u0624', U'\uFE85', U'\uFE86', 0, 0},
    {U'\u0625', U'\uFE87', U'\uFE88', 0, 0},
    {U'\u0626', U'\uFE89', U'\uFE8A', U'\uFE8B', U'\uFE8C'},
    {U'\u0627', U'\uFE8D', U'\uFE8E', 0, 0},
    {U'\u0628', U'\uFE8F', U'\uFE90', U'\uFE91', U'\uFE92'},
    {U'\u0629', U'\uFE93', U'\uFE94', 0, 0},
    {U'\u062A', U'\uFE95', U'\uFE96', U'\uFE97', U'\uFE98'},
    {U'\u062B', U'\uFE99', U'\uFE9A', U'\uFE9B', U'\uFE9C'},
    {U'\u062C', U'\uFE9D', U'\uFE9E', U'\uFE9F', U'\uFEA0'},
    {U'\u062D', U'\uFEA1', U'\uFEA2', U'\uFEA3', U'\uFEA4'},
    {U'\u062E', U'\uFEA5', U'\uFEA6', U'\uFEA7', U'\uFEA8'},
    {U'\u062F', U'\uFEA9', U'\uFEAA', 0, 0},
    {U'\u0630', U'\uFEAB', U'\uFEAC', 0, 0},
    {U'\u0631', U'\uFEAD', U'\uFEAE', 0, 0},
    {U'\u0632', U'\uFEAF', U'\uFEB0', 0, 0},
    {U'\u0633', U'\uFEB1', U'\uFEB2', U'\uFEB3', U'\uFEB4'},
    {U'\u0634', U'\uFEB5', U'\uFEB6', U'\uFEB7', U'\uFEB8'},
    {U'\u0635', U'\uFEB9', U'\uFEBA', U'\uFEBB', U'\uFEBC'},
    {U'\u0636', U'\uFEBD', U'\uFEBE', U'\uFEBF', U'\uFEC0'},
    {U'\u0637', U'\uFEC1', U'\uFEC2', U'\uFEC3', U'\uFEC4'},
    {U'\u0638', U'\uFEC5', U'\uFEC6', U'\uFEC7', U'\uFEC8'},
    {U'\u0639', U'\uFEC9', U'\uFECA', U'\uFECB', U'\uFECC'},
    {U'\u063A', U'\uFECD', U'\uFECE', U'\uFECF', U'\uFED0'},
    {U'\u0640', U'\u0640', U'\u0640', U'\u0640', U'\u0640'},
    {U'\u0641', U'\uFED1', U'\uFED2', U'\uFED3', U'\uFED4'},
    {U'\u0642', U'\uFED5', U'\uFED6', U'\uFED7', U'\uFED8'},
    {U'\u0643', U'\uFED9', U'\uFEDA', U'\uFEDB', U'\uFEDC'},
    {U'\u0644', U'\uFEDD', U'\uFEDE', U'\uFEDF', U'\uFEE0'},
    {U'\u0645', U'\uFEE1', U'\uFEE2', U'\uFEE3', U'\uFEE4'},
    {U'\u0646', U'\uFEE5', U'\uFEE6', U'\uFEE7', U'\uFEE8'},
    {U'\u0647', U'\uFEE9', U'\uFEEA', U'\uFEEB', U'\uFEEC'},
    {U'\u0648', U'\uFEED', U'\uFEEE', 0, 0},
    {U'\u0649', U'\uFEEF', U'\uFEF0', U'\uFBE8', U'\uFBE9'},
    {U'\u064A', U'\uFEF1', U'\uFEF2', U'\uFEF3', U'\uFEF4'},
    {U'\u067E', U'\uFB56', U'\uFB57', U'\uFB58', U'\uFB59'},
    {U'\u0686', U'\uFB7A', U'\uFB7B', U'\uFB7C', U'\uFB7D'},
    {U'\u0698', U'\uFB8A', U'\uFB8B', 0, 0},
    {U'\u06A9', U'\uFB8E', U'\uFB8F', U'\uFB90', U'\uFB91'},
    {U'\u06AF', U'\uFB92', U'\uFB93', U'\uFB94', U'\uFB95'},
    {U'\u06CC', U'\uFBFC', U'\uFBFD', U'\uFBFE', U'\uFBFF'},
};

// Returns null for spaces, digits, marks and any other code point outside the table, and callers
// treat null as not joining.
const Forms* FindForms(char32_t c) {
    for (const Forms& forms : FormTable) {
        if (forms.letter == c) {
            return &forms;
        }
    }
    return nullptr;
}

// Marks sit on their letter and do not break joining.
bool IsTransparent(char32_t c) {
    return (c >= U'\u064B' && c <= U'\u065F') || c == U'\u0670' || (c >= U'\u06D6' && c <= U'\u06ED');
}

// Accepts null, so the start of the text or a preceding non-letter simply does not join.
bool JoinsForward(const Forms* forms) {
    return forms != nullptr && forms->initial != 0;
}

// The lam-alef ligature for an alef after lam; 0 for other letters. final = the lam joins backwards.
char32_t LamAlef(char32_t alef, bool final) {
    switch (alef) {
        case U'\u0622':
            return final ? U'\uFEF6' : U'\uFEF5';
        case U'\u0623':
            return final ? U'\uFEF8' : U'\uFEF7';
        case U'\u0625':
            return final ? U'\uFEFA' : U'\uFEF9';
        case U'\u0627':
            return final ? U'\uFEFC' : U'\uFEFB';
        default:
            return 0;
    }
}

// Empty parts are kept so that joining them again restores every separator: "a  b" split at the
// blank gives "a", "" and "b", and empty text gives one empty part. The parts are views into the
// text and must not outlive it.
std::vector<std::u32string_view> SplitKeeping(std::u32string_view text, char32_t separator) {
    std::vector<std::u32string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::u32string_view::npos ? std::u32string_view::npos : at - start));
        if (at == std::u32string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

}  // namespace

// Covers the basic block and both presentation-form ranges, so text that is already shaped is
// recognised as well.
bool ArabicShaper::IsArabic(char32_t c) {
    return (c >= U'\u0600' && c <= U'\u06FF') || (c >= U'\uFB50' && c <= U'\uFDFF') ||
           (c >= U'\uFE70' && c <= U'\uFEFF');
}

std::u32string ArabicShaper::ShapeLogical(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    // Looks back in the input, not in the output, so it finds the original letters even after they
    // were replaced. After a lam-alef ligature it finds the alef, which does not join forwards, so
    // the next letter correctly starts a new group.
    const auto previousLetter = [&](std::size_t i) -> const Forms* {
        while (i > 0) {
            --i;
            if (!IsTransparent(text[i])) {
                return FindForms(text[i]);
            }
        }
        return nullptr;
    };
    // Skips marks to find the next base letter; the result may equal the text's size, which the
    // caller checks before indexing.
    const auto nextIndex = [&](std::size_t i) {
        ++i;
        while (i < text.size() && IsTransparent(text[i])) {
            ++i;
        }
        return i;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Forms* forms = FindForms(text[i]);
        if (forms == nullptr) {
            out.push_back(text[i]);
            continue;
        }
        const Forms* before = previousLetter(i);
        // A letter joins backwards when the one before it joins forwards.
        const bool joinsBack = JoinsForward(before) && forms->final != 0;
        const std::size_t next = nextIndex(i);
        const char32_t after = next < text.size() ? text[next] : 0;
        if (text[i] == U'\u0644') {
            // For U+0633 U+0644 U+0627 U+0645, seen becomes initial U+FEB3, lam joins it and
            // merges with alef into U+FEFC, and meem stays isolated as U+FEE1, so four letters
            // give three glyphs.
            if (const char32_t ligature = LamAlef(after, joinsBack)) {
                out.push_back(ligature);
                // The marks between lam and alef stay; the alef is taken into the ligature.
                out.append(text.substr(i + 1, next - i - 1));
                // Moves onto the alef, and the loop's own increment then passes it; otherwise the
                // alef would be written a second time.
                i = next;
                continue;
            }
        }
        // Both sides must agree: beh before hamza gets no joining form, because hamza has no final
        // form.
        const bool joinsNext =
            JoinsForward(forms) && FindForms(after) != nullptr && FindForms(after)->final != 0;
        char32_t shaped = forms->isolated;
        if (joinsBack && joinsNext) {
            shaped = forms->medial;
        } else if (joinsBack) {
            shaped = forms->final;
        } else if (joinsNext) {
            shaped = forms->initial;
        }
        out.push_back(shaped);
    }
    return out;
}

std::u32string ArabicShaper::ShapeForDisplay(std::u32string_view text) {
    std::u32string out;
    const std::vector<std::u32string_view> lines = SplitKeeping(text, U'\n');
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (line > 0) {
            out.push_back(U'\n');
        }
        // Words in display order: right to left, but a run of words without Arabic (a Latin
        // name, a number) keeps its own left-to-right order.
        const std::vector<std::u32string_view> words = SplitKeeping(lines[line], U' ');
        const auto hasArabic = [](std::u32string_view word) {
            return std::any_of(word.begin(), word.end(), [](char32_t c) { return IsArabic(c); });
        };
        // Words are taken from the end of the line in groups. With Arabic words A and D around
        // Latin words B and C, "A B C D" is written as D, then "B C" together, then A, with the
        // letters of A and D reversed.
        std::size_t end = words.size();
        bool first = true;
        while (end > 0) {
            std::size_t start = end - 1;
            // Empty words from repeated blanks hold no Arabic either, so they extend such a run.
            if (!hasArabic(words[start])) {
                while (start > 0 && !hasArabic(words[start - 1])) {
                    --start;
                }
            }
            for (std::size_t w = start; w < end; ++w) {
                // A flag is used because the output may already hold earlier lines, and the first
                // word written may be empty.
                if (!first) {
                    out.push_back(U' ');
                }
                first = false;
                if (hasArabic(words[w])) {
                    std::u32string shaped = ShapeLogical(words[w]);
                    // A lam-alef ligature is already a single code point here, so the reversal
                    // cannot swap its two letters.
                    std::reverse(shaped.begin(), shaped.end());
                    out += shaped;
                } else {
                    out += words[w];
                }
            }
            end = start;
        }
    }
    return out;
}

std::string ArabicShaper::ShapeForDisplay(std::string_view text) {
    return UnicodeText::ToUtf8(ShapeForDisplay(UnicodeText::ToUtf32(text)));
}

}  // namespace Kelvo
