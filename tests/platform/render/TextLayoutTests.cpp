/*
 * Checks text layout and its cache against made-up font metrics whose sizes are easy to work out
 * by hand. The fixture passes a string, a style and a box width to LayOutText, which asks the
 * metrics for glyphs and fills one shared layout. The tests then compare rows, positions and
 * sizes, covering wrapping, alignment, rich text tags, UTF-8 and right-to-left text. The cache
 * test counts misses to tell a stored layout from a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/render/TextLayout.h"
#include "platform/render/TextLayoutCache.h"

namespace platform {
namespace {

// One glyph per code point, its index the code point, half the pixel size wide; lines are 1.25
// sizes tall with the baseline one size down; sprite 0 is twice as wide as tall.
class FixedMetrics final : public IGlyphMetrics {
public:
    int FaceFor(char32_t, bool) override { return 0; }
    bool HasGlyph(int, bool, char32_t) override { return true; }
    // Appends to out and leaves the glyphs already there. The second field is the index into the
    // whole text, not into the run. At 20 pixels a glyph advances 10, or 11 in bold.
    void Shape(int face, int pixelSize, bool bold, std::u32string_view text, std::size_t start,
               std::size_t length, bool rightToLeft, std::uint32_t, std::vector<ShapedGlyph>& out) override {
        const std::size_t first = out.size();
        for (std::size_t i = start; i < start + length; ++i) {
            out.push_back(ShapedGlyph{static_cast<std::uint32_t>(text[i]), static_cast<std::uint32_t>(i),
                                      static_cast<std::uint16_t>(face), pixelSize * 0.5f + (bold ? 1.0f : 0.0f),
                                      glm::vec2(0.0f)});
        }
        // Only the part added by this call is reversed, so earlier runs keep their order.
        if (rightToLeft) {
            std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
        }
    }
    float LineHeight(int pixelSize, bool) override { return pixelSize * 1.25f; }
    float Ascent(int pixelSize, bool) override { return static_cast<float>(pixelSize); }
    bool TryGetSpriteAspect(int index, float& aspect) override {
        if (index != 0) {
            return false;
        }
        aspect = 2.0f;
        return true;
    }
};

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() { _style.size = 20.0f; }

    // Returns the shared layout, so a reference from an earlier call shows the newest text.
    const TextLayout& Lay(std::string_view text, float boxWidth = 0.0f) {
        LayOutText(text, _style, 1.0f, boxWidth, _metrics, _layout);
        return _layout;
    }

    // Collects glyphs in stored order without sorting by x. The exact match on the top works for
    // rows in a single size; smaller glyphs beside a taller one sit lower and would be missed.
    std::u32string GlyphsOnRow(float top) const {
        std::u32string out;
        for (const LaidOutGlyph& glyph : _layout.glyphs) {
            if (glyph.position.y == top) {
                out += static_cast<char32_t>(glyph.glyph);
            }
        }
        return out;
    }

    FixedMetrics _metrics;
    TextStyle _style;
    TextLayout _layout;
};

TEST_F(TextLayoutTest, OneLineWithoutABox) {
    const TextLayout& layout = Lay("hello world");
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_EQ(layout.glyphs.size(), 10u);  // the space is not a glyph
    // The space makes no glyph but still takes 10, so eleven characters give 110 and 'w' starts at
    // 60.
    EXPECT_FLOAT_EQ(layout.contentWidth, 110.0f);
    EXPECT_FLOAT_EQ(layout.size.y, 25.0f);
    EXPECT_EQ(layout.glyphs[5].glyph, U'w');
    EXPECT_FLOAT_EQ(layout.glyphs[5].position.x, 60.0f);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenLettersOfLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::u32string> rows;
    };
    // At width 45 "a bb" takes 40 and fits, but "ccc dd" needs 60 and breaks; at 65 it stays
    // together. A long word starts on a fresh row, although after "hi " there is room for one more
    // letter. A letter wider than the box still gets its row.
    const Case cases[] = {
        {"hello world", 60.0f, {U"hello", U"world"}},
        {"hello world", 110.0f, {U"helloworld"}},
        {"a bb ccc dd", 45.0f, {U"abb", U"ccc", U"dd"}},
        {"a bb ccc dd", 65.0f, {U"abb", U"cccdd"}},
        {"abcdefghij", 35.0f, {U"abc", U"def", U"ghi", U"j"}},
        {"hi abcdefgh", 40.0f, {U"hi", U"abcd", U"efgh"}},
        {"x", 1.0f, {U"x"}},
    };
    for (const Case& c : cases) {
        const TextLayout& layout = Lay(c.text, c.width);
        ASSERT_EQ(layout.lineCount, static_cast<int>(c.rows.size())) << c.text << " in " << c.width;
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(GlyphsOnRow(row * 25.0f), c.rows[row]) << c.text << " row " << row;
        }
    }
}

TEST_F(TextLayoutTest, BreaksAtNewlinesAndKeepsEmptyLines) {
    EXPECT_EQ(Lay("a\nb").lineCount, 2);
    // The pair \r\n counts as one break, so the empty row comes from the second \n, and three rows
    // of 25 make 75.
    EXPECT_EQ(Lay("a\r\n\nb").lineCount, 3);
    EXPECT_FLOAT_EQ(_layout.size.y, 75.0f);
    EXPECT_EQ(GlyphsOnRow(50.0f), U"b");
    _style.wrap = false;
    // With wrapping off the 110 wide text stays on one row despite the box of 20.
    EXPECT_EQ(Lay("hello world", 20.0f).lineCount, 1);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBoxIgnoringTrailingSpaces) {
    struct Case {
        TextAlign align;
        const char* text;
        float expectedX;
    };
    // "hi" is 20 wide in a box of 100, which leaves 80: half of it goes before centred text and
    // all of it before right-aligned text. Counting the three trailing spaces would give 50
    // instead of 80.
    const Case cases[] = {
        {TextAlign::Left, "hi", 0.0f},     {TextAlign::Center, "hi", 40.0f},
        {TextAlign::Right, "hi", 80.0f},   {TextAlign::Right, "hi   ", 80.0f},
        {TextAlign::Center, "hi ", 40.0f},
    };
    for (const Case& c : cases) {
        _style.align = c.align;
        const TextLayout& layout = Lay(c.text, 100.0f);
        EXPECT_FLOAT_EQ(layout.glyphs[0].position.x, c.expectedX) << c.text;
        EXPECT_FLOAT_EQ(layout.size.x, 100.0f);
    }
    // Without a box, lines align within the widest one.
    _style.align = TextAlign::Right;
    Lay("abcd\nab");
    EXPECT_FLOAT_EQ(_layout.size.x, 40.0f);
    // Glyph 4 is the 'a' of the second row, which is 20 wide against 40 for the widest.
    EXPECT_FLOAT_EQ(_layout.glyphs[4].position.x, 20.0f);
}

TEST_F(TextLayoutTest, SizesBoldAndSpritesFromRichText) {
    const TextLayout& layout = Lay("a<size=40>b</size><b>c</b><sprite=0>d<sprite=7>");
    ASSERT_EQ(layout.glyphs.size(), 4u);
    // The tall 'b' sets the line: baseline 40 down, so the small glyphs sit lower.
    EXPECT_FLOAT_EQ(layout.size.y, 50.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[0].position.y, 20.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[1].position.y, 0.0f);
    EXPECT_EQ(layout.glyphs[1].pixelSize, 40);
    EXPECT_TRUE(layout.glyphs[2].bold);
    ASSERT_EQ(layout.sprites.size(), 1u);  // sprite 7 is not on the sheet
    // The sprite follows 'a' at 10, the large 'b' at 20 and the bold 'c' at 11. It is as tall as
    // the text size, 20, and twice as wide, so 'd' starts at 41 + 40 = 81.
    EXPECT_FLOAT_EQ(layout.sprites[0].position.x, 10.0f + 20.0f + 11.0f);
    EXPECT_EQ(layout.sprites[0].size, glm::vec2(40.0f, 20.0f));
    EXPECT_FLOAT_EQ(layout.glyphs[3].position.x, 81.0f);
}

TEST_F(TextLayoutTest, MspaceGivesEveryLetterAndSpaceOneCellWithTheLetterCentred) {
    // At half a pixel a unit the glyphs are 10 pixels tall and 5 wide, and the cells 8 pixels wide.
    LayOutText("<mspace=16px>1:2 3</mspace>x", _style, 0.5f, 0.0f, _metrics, _layout);
    const TextLayout& layout = _layout;

    ASSERT_EQ(layout.glyphs.size(), 5u);
    // A glyph of 5 in a cell of 8 leaves 3 over, half of it on the left.
    EXPECT_FLOAT_EQ(layout.glyphs[0].position.x, 1.5f);
    EXPECT_FLOAT_EQ(layout.glyphs[1].position.x, 8.0f + 1.5f);
    EXPECT_FLOAT_EQ(layout.glyphs[2].position.x, 16.0f + 1.5f);
    EXPECT_FLOAT_EQ(layout.glyphs[3].position.x, 32.0f + 1.5f) << "the space takes a cell as well";
    EXPECT_FLOAT_EQ(layout.glyphs[4].position.x, 40.0f) << "after the tag the font's widths again";
    // Five cells of 8, the space included, plus the plain 'x' of 5.
    EXPECT_FLOAT_EQ(layout.contentWidth, 45.0f);
}

TEST_F(TextLayoutTest, ReadsTagsAsTextWhenRichIsOff) {
    _style.rich = false;
    // The tags are laid out as letters: 3 + 1 + 4 glyphs, with the 'x' at index 3.
    EXPECT_EQ(Lay("<b>x</b>").glyphs.size(), 8u);
    EXPECT_FALSE(_layout.glyphs[3].bold);
}

TEST_F(TextLayoutTest, ScalesUnitsAndDecodesUtf8) {
    _style.size = 2.0f;
    // A two-byte and a three-byte sequence, then a byte that is never valid in UTF-8. That byte
    // becomes one replacement character and must not swallow the '!' after it.
    LayOutText("\xC3\xA9\xE2\x82\xAC\xFF!", _style, 10.0f, 0.0f, _metrics, _layout);
    ASSERT_EQ(_layout.glyphs.size(), 4u);
    EXPECT_EQ(_layout.glyphs[0].glyph, U'\u00E9');
    EXPECT_EQ(_layout.glyphs[1].glyph, U'\u20AC');
    EXPECT_EQ(_layout.glyphs[2].glyph, U'\uFFFD');
    EXPECT_EQ(_layout.glyphs[0].pixelSize, 20);
}

// Visual order, left to right, of mixed right-to-left, digits and Latin (paragraph direction from
// the first strong letter), as in the Unicode bidi character tests. The fixed metrics do not mirror
// brackets, so a bracket of a right-to-left run shows here as its logical code point.
TEST_F(TextLayoutTest, MixedDirectionsComeInTheirUnicodeDisplayOrder) {
    struct Case {
        const char* logical;
        const char32_t* display;  // spaces are not glyphs
    };
    // Digits keep their left-to-right order inside right-to-left text and do not set the paragraph
    // direction: in the fourth case the first strong letter is Hebrew, so the leading 123 ends up
    // on the right. In the last case the direction mark appears as a glyph because these metrics
    // have one for any code point.
    const Case cases[] = {
        {"abc \u05D0\u05D1\u05D2", U"abc\u05D2\u05D1\u05D0"},
        {"\u05D0\u05D1\u05D2 abc", U"abc\u05D2\u05D1\u05D0"},
        {"\u05D0\u05D1 123 \u05D2\u05D3", U"\u05D3\u05D2123\u05D1\u05D0"},
        {"123 \u05D0\u05D1", U"\u05D1\u05D0123"},
        {"abc 123 \u05D0\u05D1", U"abc123\u05D1\u05D0"},
        {"\u05D0\u05D1 abc 12 \u05D2\u05D3", U"\u05D3\u05D2abc12\u05D1\u05D0"},
        {"a (\u05D1) c", U"a(\u05D1)c"},
        {"\u05D0\u05D1 (c) \u05D2\u05D3", U"\u05D3\u05D2)c(\u05D1\u05D0"},
        {"\u05D0 1.5-2 \u05D1", U"\u05D11.5-2\u05D0"},
        {"\u0627\u0628 x\u200F", U"\u200Fx\u0628\u0627"},
    };
    for (const Case& c : cases) {
        Lay(c.logical);
        EXPECT_EQ(GlyphsOnRow(0.0f), c.display) << c.logical;
    }
}

TEST_F(TextLayoutTest, RightToLeftLinesBreakInReadingOrderAndEachIsReordered) {
    const char* text = "\u05D0\u05D1\u05D2 \u05D3\u05D4 \u05D5\u05D6\u05D7";
    // The first two words with their space take 60 of 65, and the third would bring the row to
    // 100. Breaking has to come before reordering, or the last word in reading order would land on
    // the first row.
    Lay(text, 65.0f);
    ASSERT_EQ(_layout.lineCount, 2);
    EXPECT_EQ(GlyphsOnRow(0.0f), U"\u05D4\u05D3\u05D2\u05D1\u05D0");
    EXPECT_EQ(GlyphsOnRow(25.0f), U"\u05D7\u05D6\u05D5");
    // Right-aligned, the first row's last letter in reading order sits at the left.
    _style.align = TextAlign::Right;
    Lay(text, 65.0f);
    // The row is 60 wide, which leaves 5 in front.
    EXPECT_FLOAT_EQ(_layout.glyphs[0].position.x, 5.0f);
}

TEST_F(TextLayoutTest, TextWithoutSpacesBreaksBetweenWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::u32string> rows;
    };
    // Width 60 tells word breaks from letter breaks: six code points would fit, but the row must
    // end after the four of the first word. The hyphen stays on the row it closes.
    const Case cases[] = {
        // Thai: "before" "start" "play", nine code points of the first two fit.
        {"\u0E01\u0E48\u0E2D\u0E19\u0E40\u0E23\u0E34\u0E48\u0E21\u0E40\u0E25\u0E48\u0E19", 95.0f,
         {U"\u0E01\u0E48\u0E2D\u0E19\u0E40\u0E23\u0E34\u0E48\u0E21", U"\u0E40\u0E25\u0E48\u0E19"}},
        {"\u0E01\u0E48\u0E2D\u0E19\u0E40\u0E23\u0E34\u0E48\u0E21\u0E40\u0E25\u0E48\u0E19", 60.0f,
         {U"\u0E01\u0E48\u0E2D\u0E19", U"\u0E40\u0E23\u0E34\u0E48\u0E21", U"\u0E40\u0E25\u0E48\u0E19"}},
        // A hyphen is a break opportunity as well.
        {"well-known", 60.0f, {U"well-", U"known"}},
    };
    for (const Case& c : cases) {
        const TextLayout& layout = Lay(c.text, c.width);
        ASSERT_EQ(layout.lineCount, static_cast<int>(c.rows.size())) << c.text << " in " << c.width;
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(GlyphsOnRow(row * 25.0f), c.rows[row]) << c.text << " row " << row;
        }
    }
}

TEST(TextLayoutCacheTest, LaysOutOnceAndEvictsTheLeastRecentlyUsed) {
    FixedMetrics metrics;
    TextLayoutCache cache(metrics, 4);
    TextStyle style;
    EXPECT_EQ(cache.Get("same", style, 1.0f, 0.0f).glyphs.size(), 4u);
    EXPECT_EQ(cache.Get("same", style, 1.0f, 0.0f).glyphs.size(), 4u);
    EXPECT_EQ(cache.Misses(), 1);

    // Any field that changes layout is a new entry.
    style.align = TextAlign::Right;
    (void)cache.Get("same", style, 1.0f, 0.0f);
    (void)cache.Get("same", style, 2.0f, 0.0f);
    (void)cache.Get("same", style, 2.0f, 50.0f);
    // One miss from the first request, then one apiece for the new alignment, scale and box width.
    EXPECT_EQ(cache.Misses(), 4);

    // "hot" is asked for on each pass, so it stays recent while the twenty other texts push each
    // other out. Evicting by age of insertion would lose it.
    for (int i = 0; i < 20; ++i) {
        (void)cache.Get("hot", style, 1.0f, 0.0f);
        (void)cache.Get("text " + std::to_string(i), style, 1.0f, 0.0f);
    }
    EXPECT_LE(cache.Size(), 4u);
    const auto misses = cache.Misses();
    (void)cache.Get("hot", style, 1.0f, 0.0f);
    EXPECT_EQ(cache.Misses(), misses);
}

}  // namespace
}  // namespace platform
