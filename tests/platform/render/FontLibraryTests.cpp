/*
 * Checks which font face serves a character and that a fallback face can shape and rasterize it.
 * Face 0 is the main font; other numbers are fallbacks chosen by script. A fallback that cannot be
 * opened leaves its characters with face 0.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

TEST(FontLibraryTest, ScriptsTheMainFontLacksDrawWithTheirFallback) {
    // Without the installed files the fallback scripts would get face 0 and fail below, so the
    // test is skipped on such a machine.
    for (const ScriptFallbackFont& fallback : DefaultScriptFallbacks()) {
        if (!std::filesystem::exists(fallback.regularPath)) {
            GTEST_SKIP() << fallback.regularPath << " is not installed (scripts/setup installs it)";
        }
    }
    FontLibrary fonts;
    ASSERT_TRUE(fonts.IsAvailable());

    EXPECT_EQ(fonts.FaceFor(U'A', false), 0);
    EXPECT_EQ(fonts.FaceFor(U'\u05D0', false), 0);  // Hebrew: the main font has it
    EXPECT_EQ(fonts.FaceFor(U'\u0628', false), 0);  // so has Arabic
    const int thai = fonts.FaceFor(U'\u0E01', false);
    const int devanagari = fonts.FaceFor(U'\u0915', true);
    EXPECT_NE(thai, 0);
    EXPECT_NE(devanagari, 0);
    EXPECT_NE(thai, devanagari);
    EXPECT_TRUE(fonts.HasGlyph(thai, false, U'\u0E01'));
    EXPECT_FALSE(fonts.HasGlyph(0, false, U'\u0E01'));

    const std::u32string ko = U"\u0E01";
    std::vector<ShapedGlyph> glyphs;
    fonts.Shape(thai, 32, false, ko, 0, 1, false, 0, glyphs);
    ASSERT_EQ(glyphs.size(), 1u);
    // Glyph 0 is what a font gives for a character it lacks.
    EXPECT_NE(glyphs[0].glyph, 0u);
    EXPECT_GT(glyphs[0].advance, 0.0f);
    GlyphBitmap bitmap;
    EXPECT_TRUE(fonts.Rasterize(thai, 32, true, 0, glyphs[0].glyph, bitmap));
    EXPECT_GT(bitmap.width * bitmap.height, 0);
    GlyphBitmap outlined;
    EXPECT_TRUE(fonts.Rasterize(thai, 32, true, 2, glyphs[0].glyph, outlined));
    EXPECT_GT(outlined.width, bitmap.width) << "an outline grows the image";
}

TEST(FontLibraryTest, AMissingFallbackLeavesItsScriptToTheMainFontAndIsLoggedOnce) {
    testing_support::LogCapture log;
    // The range covers both characters asked for below, so each of them leads to the file that
    // cannot be opened.
    FontLibrary fonts(DefaultFontPath, DefaultBoldFontPath,
                      {{U'\u0E00', U'\u0E7F', "/nonexistent/thai.ttf", ""}});
    ASSERT_TRUE(fonts.IsAvailable());

    EXPECT_EQ(fonts.FaceFor(U'\u0E01', false), 0);
    // A second character in the other weight must not log the failed file again.
    EXPECT_EQ(fonts.FaceFor(U'\u0E02', true), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot open fallback font '/nonexistent/thai.ttf'"), 1);
}

}  // namespace
}  // namespace platform
