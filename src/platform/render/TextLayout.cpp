/*
 * Turns a string into positioned glyphs and sprites in three stages. LayOutText first flattens the
 * runs into one code point array with a parallel array of style indices. Then, paragraph by
 * paragraph, it resolves levels, scripts, faces and break positions, shapes the text into items in
 * logical order and cuts those into lines. Last, it measures the lines, since alignment needs the
 * widest one, and places each line's items in display order. The stages pass their data through
 * one Scratch per thread, so they depend on running in this order.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <fribidi.h>
#include <hb.h>
#include <unicode/ubrk.h>

#include "platform/core/Utf8.h"
#include "platform/render/RichText.h"

namespace platform {
namespace {

// Stands in the text for an inline sprite, so that the bidi, script and line-break steps see one
// code point where the sprite goes.
constexpr char32_t ObjectReplacement = U'\uFFFC';

// Spaces are a kind of their own because they may hang past the box edge, are trimmed from line
// ends and produce no output glyph.
enum class ItemKind : unsigned char { Glyph, Space, Sprite };

// The look of one rich-text run, in pixels.
struct RunStyle {
    int pixelSize = 0;
    bool bold = false;
    bool hasColor = false;
    Color color;
    float cell = 0.0f;  // <mspace> cell width; 0: the font's advances
    float lineHeight = 0.0f;
    float ascent = 0.0f;
    // -1 for a text run; zero or more makes ShapeParagraph emit a sprite item instead of shaping.
    int sprite = -1;
    float spriteAspect = 1.0f;
};

// One glyph, space or sprite of a paragraph, in logical order.
struct Item {
    ItemKind kind = ItemKind::Glyph;
    // Bidi embedding level: odd is right to left, even is left to right.
    std::uint8_t level = 0;
    std::uint16_t face = 0;
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0;  // index of its first code point in the paragraph
    // Index into Scratch::styles, which stays unchanged from shaping to placement.
    std::uint32_t style = 0;
    float advance = 0.0f;
    glm::vec2 offset{0.0f};  // x right, y up
};

// A range of Scratch::items. The indices count from the start of the whole text's items, not the
// paragraph's. BreakParagraph sets just the range; LayOutText fills in the trimmed end and the
// measurements afterwards.
struct Line {
    std::size_t first = 0;
    std::size_t contentEnd = 0;  // trailing spaces left out
    std::size_t end = 0;
    float width = 0.0f;
    float height = 0.0f;
    float ascent = 0.0f;
};

// Rounds to a whole pixel size and keeps it within 1 to 1024: size 12 at 1.3 pixels per unit is
// 15.6, which gives 16, and size 0 still gives 1.
int PixelSize(float size, float unitsToPixels) {
    return std::clamp(static_cast<int>(std::lround(size * unitsToPixels)), 1, 1024);
}

// True for code points that must stay in the face of the letter before them: combining marks, the
// zero-width non-joiner and joiner, and variation selectors. In another face they would be cut
// into a separate shaping run and could not combine with that letter.
bool JoinsPrevious(hb_unicode_funcs_t* unicode, char32_t c) {
    const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK || c == U'\u200C' || c == U'\u200D' ||
           (c >= U'\uFE00' && c <= U'\uFE0F');
}

bool IsRealScript(hb_script_t script) {
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

// The buffers of layout work, reused between calls on one thread.
struct Scratch {
    Scratch() {
        UErrorCode status = U_ZERO_ERROR;
        // Opening a break iterator loads rule data, so one is kept for the thread's lifetime. A
        // failure leaves it null, which FindBreaks handles with a simpler rule.
        breaker = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status)) {
            breaker = nullptr;
        }
    }
    ~Scratch() {
        if (breaker != nullptr) {
            ubrk_close(breaker);
        }
    }
    // Not copyable: a copy would close the same breaker twice.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<TextRun> runs;
    std::vector<RunStyle> styles;
    std::u32string text;
    // One entry per code point of the whole text, always the same length as text. The arrays from
    // types to breakBefore cover the current paragraph alone, which is why the helpers add
    // paragraphStart when they look up a style but not otherwise.
    std::vector<std::uint32_t> charStyle;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
    std::vector<hb_script_t> scripts;
    std::vector<std::uint16_t> faces;
    std::vector<std::uint8_t> breakBefore;
    std::u16string utf16;
    // For each UTF-16 unit, the index of its code point, plus one entry for the end of the text.
    std::vector<std::uint32_t> utf16Index;
    std::vector<ShapedGlyph> shaped;
    std::vector<Item> items;
    std::vector<Line> lines;
    std::vector<std::size_t> order;
    UBreakIterator* breaker = nullptr;
};

// The same buffers serve each call on a thread, so an IGlyphMetrics implementation must not call
// LayOutText from within its own methods: the inner call would overwrite the outer one's state.
Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// Bidi levels of one paragraph; its base level is returned. Text without right-to-left letters
// or controls (all of it below U+0590) is left to right throughout.
int ResolveLevels(std::u32string_view text, Scratch& scratch) {
    const std::size_t n = text.size();
    // Zero is left to right, so the early return below already leaves a complete result.
    scratch.levels.assign(n, 0);
    const bool simple = std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0x0590; });
    if (simple || n == 0) {
        return 0;
    }
    scratch.types.resize(n);
    scratch.brackets.resize(n);
    // FriBidiChar is a 32-bit code point like char32_t, so the text is passed without a copy.
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    const auto length = static_cast<FriBidiStrIndex>(n);
    fribidi_get_bidi_types(chars, length, scratch.types.data());
    fribidi_get_bracket_types(chars, length, scratch.types.data(), scratch.brackets.data());
    // A neutral direction asks FriBidi to take the paragraph's direction from its first strong
    // letter; the call writes the resolved direction back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(scratch.types.data(), scratch.brackets.data(), length, &direction,
                                            scratch.levels.data()) == 0) {
        // On failure the level array may be partly written, so it is reset and the paragraph is
        // treated as left to right.
        std::fill(scratch.levels.begin(), scratch.levels.end(), 0);
        return 0;
    }
    return FRIBIDI_DIR_TO_LEVEL(direction);
}

// The script of each code point; common and inherited ones take the script before them (at the
// start, the first one after them).
void ResolveScripts(std::u32string_view text, Scratch& scratch) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    scratch.scripts.resize(text.size());
    hb_script_t last = HB_SCRIPT_COMMON;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        // ASCII is decided without a Unicode lookup. Setting bit 0x20 folds upper case onto lower
        // case, and the neighbours stay outside the range: '@' becomes 0x60, just below 'a', and
        // '[' becomes 0x7B, just above 'z'.
        const hb_script_t script =
            c < 0x80 ? (((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? HB_SCRIPT_LATIN : HB_SCRIPT_COMMON)
                     : hb_unicode_script(unicode, c);
        if (IsRealScript(script)) {
            if (!IsRealScript(last)) {
                // The first real script also claims what came before it: in "12 abc" the digits
                // and the space are held as common until 'a' at index 3 makes entries 0 to 2
                // Latin. Without this, leading digits or quotes would be shaped as a separate run.
                std::fill(scratch.scripts.begin(), scratch.scripts.begin() + static_cast<std::ptrdiff_t>(i), script);
            }
            last = script;
        }
        scratch.scripts[i] = last;
    }
}

// Chooses a face for each code point before shaping, because a run can be shaped in one face only.
// ASCII takes face 0 without asking the metrics. Marks and joiners copy the face before them,
// except at the start of a paragraph, where there is nothing to copy.
void ResolveFaces(std::u32string_view text, std::size_t paragraphStart, IGlyphMetrics& metrics,
                  Scratch& scratch) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    scratch.faces.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (i > 0 && c >= 0x0300 && JoinsPrevious(unicode, c)) {
            scratch.faces[i] = scratch.faces[i - 1];
            continue;
        }
        const RunStyle& style = scratch.styles[scratch.charStyle[paragraphStart + i]];
        scratch.faces[i] = static_cast<std::uint16_t>(c < 0x80 ? 0 : metrics.FaceFor(c, style.bold));
    }
}

// A script run whose letters came from several faces (a letter the main font lacks) is drawn in
// the first of them that has every one of its letters, so a word does not mix two designs.
void UnifyRunFaces(std::u32string_view text, std::size_t paragraphStart, IGlyphMetrics& metrics,
                   Scratch& scratch) {
    const std::size_t n = text.size();
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        bool mixed = false;
        // The run follows script alone and may cross style changes; boldness for the checks below
        // is read from its first code point.
        while (end < n && scratch.scripts[end] == scratch.scripts[start]) {
            mixed = mixed || scratch.faces[end] != scratch.faces[start];
            ++end;
        }
        if (mixed) {
            const bool bold = scratch.styles[scratch.charStyle[paragraphStart + start]].bold;
            // Holds up to eight distinct faces; further ones are not considered as a replacement.
            std::array<std::uint16_t, 8> candidates{};
            std::size_t candidateCount = 0;
            for (std::size_t i = start; i < end; ++i) {
                const std::uint16_t face = scratch.faces[i];
                const auto last = candidates.begin() + static_cast<std::ptrdiff_t>(candidateCount);
                if (std::find(candidates.begin(), last, face) == last && candidateCount < candidates.size()) {
                    candidates[candidateCount++] = face;
                }
            }
            // Ascending order makes the lowest face index win when several faces cover the run.
            // For faces 0, 2, 0, face 0 is tried first and fails on the middle letter; if 2 has
            // each letter, the whole run becomes 2.
            std::sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(candidateCount));
            std::uint16_t best = UINT16_MAX;
            for (std::size_t c = 0; c < candidateCount && best == UINT16_MAX; ++c) {
                bool covers = true;
                for (std::size_t k = start; k < end && covers; ++k) {
                    // Spaces do not disqualify a face.
                    covers = text[k] == U' ' || metrics.HasGlyph(candidates[c], bold, text[k]);
                }
                if (covers) {
                    best = candidates[c];
                }
            }
            // When no candidate covers the run, the per-letter faces stay as they were: mixed
            // designs are preferred to missing glyphs.
            if (best != UINT16_MAX) {
                std::fill(scratch.faces.begin() + static_cast<std::ptrdiff_t>(start),
                          scratch.faces.begin() + static_cast<std::ptrdiff_t>(end), best);
            }
        }
        start = end;
    }
}

// Where a line may start, by the Unicode line-breaking rules (dictionary words for Thai).
void FindBreaks(std::u32string_view text, Scratch& scratch) {
    const std::size_t n = text.size();
    // One entry more than the text has, because the iterator also reports the end of the text as a
    // boundary.
    scratch.breakBefore.assign(n + 1, 0);
    scratch.utf16.clear();
    scratch.utf16Index.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = text[i];
        if (c >= 0x10000) {
            // ICU works on UTF-16, so code points above U+FFFF become surrogate pairs. U+1F600
            // minus 0x10000 is 0xF600: the top bits 0x3D give 0xD83D and the low ten bits 0x200
            // give 0xDE00. Both units map to the same code point index, which keeps the mapping
            // aligned with the units.
            scratch.utf16.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            scratch.utf16Index.push_back(static_cast<std::uint32_t>(i));
            scratch.utf16.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            scratch.utf16.push_back(static_cast<char16_t>(c));
        }
        scratch.utf16Index.push_back(static_cast<std::uint32_t>(i));
    }
    scratch.utf16Index.push_back(static_cast<std::uint32_t>(n));
    if (scratch.breaker == nullptr) {
        // Without the breaker, after spaces only.
        for (std::size_t i = 1; i < n; ++i) {
            // The break goes after the last space of a row: in "ab  cd" it is before 'c' at index
            // 4, not before the second space.
            scratch.breakBefore[i] = text[i - 1] == U' ' && text[i] != U' ' ? 1 : 0;
        }
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    // The iterator refers to this buffer rather than copying it, so utf16 must not change until
    // the loop below is done.
    ubrk_setText(scratch.breaker, reinterpret_cast<const UChar*>(scratch.utf16.data()),
                 static_cast<int32_t>(scratch.utf16.size()), &status);
    if (U_FAILURE(status)) {
        // No break is marked here, so wrapping falls back to cutting between clusters.
        return;
    }
    for (int32_t at = ubrk_first(scratch.breaker); at != UBRK_DONE; at = ubrk_next(scratch.breaker)) {
        // Boundaries come in UTF-16 units and are stored by code point. The one at 0 does no harm,
        // since BreakParagraph ignores a break at the start of a line.
        scratch.breakBefore[scratch.utf16Index[static_cast<std::size_t>(at)]] = 1;
    }
}

// Shapes the paragraph text (starting at paragraphStart of the whole text) into items.
void ShapeParagraph(std::u32string_view text, std::size_t paragraphStart, IGlyphMetrics& metrics,
                    Scratch& scratch) {
    const std::size_t n = text.size();
    std::size_t start = 0;
    while (start < n) {
        const std::uint32_t styleIndex = scratch.charStyle[paragraphStart + start];
        const RunStyle& style = scratch.styles[styleIndex];
        const std::uint8_t level = scratch.levels[start];
        if (style.sprite >= 0) {
            Item item;
            item.kind = ItemKind::Sprite;
            item.level = level;
            item.cluster = static_cast<std::uint32_t>(start);
            item.style = styleIndex;
            // The sprite is as tall as the style's ascent and its width follows from the aspect:
            // ascent 20 and aspect 1.5 advance the pen by 30.
            item.advance = style.ascent * style.spriteAspect;
            scratch.items.push_back(item);
            ++start;
            continue;
        }
        std::size_t end = start + 1;
        // A run ends where style, level, script or face changes, because Shape takes a single
        // value of each. Within these limits it is as long as possible, so that ligatures, kerning
        // and joined letters work across the whole run.
        while (end < n && scratch.charStyle[paragraphStart + end] == styleIndex && scratch.levels[end] == level &&
               scratch.scripts[end] == scratch.scripts[start] && scratch.faces[end] == scratch.faces[start]) {
            ++end;
        }
        const bool rightToLeft = (level & 1) != 0;
        scratch.shaped.clear();
        // Shape gets the whole paragraph with a range rather than just the piece. The clusters it
        // returns are used below as indices into that paragraph.
        metrics.Shape(scratch.faces[start], style.pixelSize, style.bold, text, start, end - start, rightToLeft,
                      static_cast<std::uint32_t>(scratch.scripts[start]), scratch.shaped);
        const std::size_t count = scratch.shaped.size();
        for (std::size_t k = 0; k < count; ++k) {
            // Back to logical order: display order returns when each line is reordered.
            const ShapedGlyph& shaped = scratch.shaped[rightToLeft ? count - 1 - k : k];
            Item item;
            // Clamped so that the text lookup on the next line stays in range.
            item.cluster = std::min<std::uint32_t>(shaped.cluster, static_cast<std::uint32_t>(n - 1));
            item.kind = text[item.cluster] == U' ' ? ItemKind::Space : ItemKind::Glyph;
            item.level = level;
            item.face = shaped.face;
            item.glyph = shaped.glyph;
            item.style = styleIndex;
            item.advance = shaped.advance;
            item.offset = shaped.offset;
            // Glyphs with no advance, such as combining marks, keep it: giving them a cell would
            // push them off their letter.
            if (style.cell > 0.0f && (item.kind == ItemKind::Space || item.advance > 0.0f)) {
                if (item.kind == ItemKind::Glyph) {
                    // Centres the glyph in its cell: an advance of 8 in a cell of 12 moves it 2 to
                    // the right, and the pen then moves by 12.
                    item.offset.x += (style.cell - item.advance) * 0.5f;
                }
                item.advance = style.cell;
            }
            scratch.items.push_back(item);
        }
        start = end;
    }
}

// Greedy lines over the paragraph's items [first, items.size()).
void BreakParagraph(std::size_t first, bool wrap, float boxWidth, Scratch& scratch) {
    const auto& items = scratch.items;
    const std::size_t end = items.size();
    std::size_t lineStart = first;
    // SIZE_MAX means that the current line has no break position yet.
    std::size_t lastBreak = SIZE_MAX;
    float width = 0.0f;
    for (std::size_t i = first; i < end; ++i) {
        const Item& item = items[i];
        // Breaks are looked up at the first item of a cluster only, so the glyphs of one cluster
        // are not separated.
        const bool newCluster = i > lineStart && item.cluster != items[i - 1].cluster;
        if (newCluster && scratch.breakBefore[item.cluster] != 0) {
            lastBreak = i;
        }
        // A space never starts a wrap; it may run past the edge and is trimmed later. The small
        // tolerance keeps rounding in the summed advances from wrapping text that fits exactly.
        if (wrap && item.kind != ItemKind::Space && i > lineStart && width + item.advance > boxWidth + 1e-3f) {
            std::size_t at = lastBreak;
            if (at == SIZE_MAX) {
                // A word wider than the box: between glyph clusters.
                at = i;
                // Steps back to the first glyph of the cluster, so a letter and its marks move
                // together.
                while (at > lineStart && items[at].cluster == items[at - 1].cluster) {
                    --at;
                }
            }
            // If the cut falls on the line's own start, nothing can be moved down. The item stays
            // and overflows the box, which also keeps empty lines from being added.
            if (at > lineStart) {
                scratch.lines.push_back(Line{lineStart, at, at});
                lineStart = at;
                lastBreak = SIZE_MAX;
                width = 0.0f;
                // Items between the cut and the current one now belong to the new line, so their
                // advances are summed again; the current item is added after this block.
                for (std::size_t k = at; k < i; ++k) {
                    width += items[k].advance;
                }
            }
        }
        width += item.advance;
    }
    scratch.lines.push_back(Line{lineStart, end, end});
}

// The items of a line in display order (the Unicode reordering of levels, highest first).
void DisplayOrder(const Line& line, Scratch& scratch) {
    auto& order = scratch.order;
    order.clear();
    std::uint8_t highest = 0;
    // Stays 255 when the line has no right-to-left item, in which case the loop below does not
    // run.
    std::uint8_t lowestOdd = 255;
    for (std::size_t k = line.first; k < line.contentEnd; ++k) {
        order.push_back(k);
        const std::uint8_t level = scratch.items[k].level;
        highest = std::max(highest, level);
        if ((level & 1) != 0) {
            lowestOdd = std::min(lowestOdd, level);
        }
    }
    // From the highest level down to the lowest odd one, each stretch at or above the level is
    // reversed. For levels 1 1 2 2 1, level 2 turns 0 1 2 3 4 into 0 1 3 2 4, and level 1 then
    // gives 4 2 3 1 0: the line reads from the right, while the level 2 pair, such as a two-digit
    // number, keeps its order.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (std::size_t i = 0; i < order.size();) {
            if (scratch.items[order[i]].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && scratch.items[order[j]].level >= level) {
                ++j;
            }
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, float unitsToPixels, float boxWidth,
                IGlyphMetrics& metrics, TextLayout& out) {
    out.glyphs.clear();
    out.sprites.clear();
    out.size = glm::vec2(0.0f);
    out.contentWidth = 0.0f;
    out.lineCount = 0;
    Scratch& scratch = ThreadScratch();
    auto& runs = scratch.runs;
    auto& styles = scratch.styles;
    auto& items = scratch.items;
    auto& lines = scratch.lines;
    // Cleared rather than recreated, so the capacity from earlier calls is kept.
    styles.clear();
    scratch.text.clear();
    scratch.charStyle.clear();
    items.clear();
    lines.clear();

    if (style.rich) {
        ParseRichText(text, runs);
    } else {
        runs.clear();
        runs.push_back(TextRun{text});
    }
    // Zero or negative line spacing counts as 1.
    const float spacing = style.lineSpacing > 0.0f ? style.lineSpacing : 1.0f;
    const int basePixels = PixelSize(style.size, unitsToPixels);
    for (const TextRun& run : runs) {
        RunStyle runStyle;
        runStyle.pixelSize = run.size > 0.0f ? PixelSize(run.size, unitsToPixels) : basePixels;
        runStyle.bold = style.bold || run.bold;
        runStyle.hasColor = run.hasColor;
        runStyle.color = run.color;
        runStyle.cell = run.monospace > 0.0f ? run.monospace * unitsToPixels : 0.0f;
        runStyle.lineHeight = metrics.LineHeight(runStyle.pixelSize, runStyle.bold) * spacing;
        runStyle.ascent = metrics.Ascent(runStyle.pixelSize, runStyle.bold);
        // Taken before the style is pushed, so it is the index the style will get.
        const auto styleIndex = static_cast<std::uint32_t>(styles.size());
        if (run.sprite >= 0) {
            if (!metrics.TryGetSpriteAspect(run.sprite, runStyle.spriteAspect)) {
                // A sprite the metrics do not know leaves no trace: neither a style nor a code
                // point is added, and the text around it closes up.
                continue;
            }
            runStyle.sprite = run.sprite;
            styles.push_back(runStyle);
            scratch.text.push_back(ObjectReplacement);
            scratch.charStyle.push_back(styleIndex);
            continue;
        }
        styles.push_back(runStyle);
        for (std::size_t pos = 0; pos < run.text.size();) {
            char32_t c = utf8::Next(run.text, pos);
            // A tab becomes one space. Other control characters except the newline are dropped, so
            // "\r\n" makes a single line break.
            if (c == U'\t') {
                c = U' ';
            } else if (c == U'\r' || (c < 0x20 && c != U'\n')) {
                continue;
            }
            scratch.text.push_back(c);
            scratch.charStyle.push_back(styleIndex);
        }
    }

    // Without a box width there is nothing to wrap to, so lines end at newlines only.
    const bool wrap = style.wrap && boxWidth > 0.0f;
    const std::u32string_view all(scratch.text);
    std::size_t paragraphStart = 0;
    // Runs once more than there are newlines. Empty text therefore gives one line, and "a\n" gives
    // two, the second empty.
    while (true) {
        const std::size_t newline = all.find(U'\n', paragraphStart);
        const std::size_t paragraphEnd = newline == std::u32string_view::npos ? all.size() : newline;
        const std::u32string_view paragraph = all.substr(paragraphStart, paragraphEnd - paragraphStart);
        const std::size_t firstItem = items.size();
        if (!paragraph.empty()) {
            // The order matters: UnifyRunFaces needs the scripts and the first choice of faces,
            // and ShapeParagraph needs the levels, scripts and final faces.
            ResolveLevels(paragraph, scratch);
            ResolveScripts(paragraph, scratch);
            ResolveFaces(paragraph, paragraphStart, metrics, scratch);
            UnifyRunFaces(paragraph, paragraphStart, metrics, scratch);
            FindBreaks(paragraph, scratch);
            ShapeParagraph(paragraph, paragraphStart, metrics, scratch);
        }
        // Must run before the next paragraph is analysed, because breakBefore is overwritten for
        // each one.
        BreakParagraph(firstItem, wrap, boxWidth, scratch);
        if (newline == std::u32string_view::npos) {
            break;
        }
        paragraphStart = newline + 1;
    }

    const float baseLineHeight = metrics.LineHeight(basePixels, style.bold) * spacing;
    const float baseAscent = metrics.Ascent(basePixels, style.bold);
    float height = 0.0f;
    for (Line& line : lines) {
        // Trailing spaces are left out of the width, so they do not shift centred or right-aligned
        // lines.
        line.contentEnd = line.end;
        while (line.contentEnd > line.first && items[line.contentEnd - 1].kind == ItemKind::Space) {
            --line.contentEnd;
        }
        // Goes up to end, not contentEnd: trailing spaces still count towards the line's height
        // and ascent, though not its width.
        for (std::size_t k = line.first; k < line.end; ++k) {
            const RunStyle& runStyle = styles[items[k].style];
            line.height = std::max(line.height, runStyle.lineHeight);
            line.ascent = std::max(line.ascent, runStyle.ascent);
            if (k < line.contentEnd) {
                line.width += items[k].advance;
            }
        }
        // An empty line has no items to measure, so it takes the height of the base style.
        if (line.first == line.end) {
            line.height = baseLineHeight;
            line.ascent = baseAscent;
        }
        out.contentWidth = std::max(out.contentWidth, line.width);
        height += line.height;
    }
    const float frameWidth = boxWidth > 0.0f ? boxWidth : out.contentWidth;
    const float alignFactor = style.align == TextAlign::Left     ? 0.0f
                              : style.align == TextAlign::Center ? 0.5f
                                                                 : 1.0f;

    float top = 0.0f;
    for (const Line& line : lines) {
        // In a frame of 200, a centred line of 120 starts at 40. A line wider than the frame gets
        // a negative start unless it is left aligned.
        float pen = (frameWidth - line.width) * alignFactor;
        // Runs of different sizes share this baseline: with a line ascent of 20, a run whose
        // ascent is 14 starts 6 below the top of the line.
        const float baseline = top + line.ascent;
        DisplayOrder(line, scratch);
        for (std::size_t k : scratch.order) {
            const Item& item = items[k];
            const RunStyle& runStyle = styles[item.style];
            if (item.kind == ItemKind::Glyph) {
                out.glyphs.push_back(LaidOutGlyph{
                    item.glyph, item.face, runStyle.pixelSize, runStyle.bold, runStyle.hasColor, runStyle.color,
                    glm::vec2(pen + item.offset.x, baseline - runStyle.ascent - item.offset.y)});
            } else if (item.kind == ItemKind::Sprite) {
                out.sprites.push_back(LaidOutSprite{runStyle.sprite, glm::vec2(pen, baseline - runStyle.ascent),
                                                    glm::vec2(item.advance, runStyle.ascent)});
            }
            // Spaces reach this point too: they have no output but still move the pen.
            pen += item.advance;
        }
        top += line.height;
    }
    out.size = glm::vec2(frameWidth, height);
    out.lineCount = static_cast<int>(lines.size());
}

}  // namespace platform
