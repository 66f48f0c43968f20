#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/FontLibrary.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

TEST(FontLibraryTest, ScriptsTheMainFontLacksDrawWithTheirFallback) {
    for (const ScriptFallbackFont& fallback : DefaultScriptFallbacks()) {
        if (!std::filesystem::exists(fallback.regularPath)) {
            GTEST_SKIP() << fallback.regularPath << " is not installed (scripts/setup installs it)";
        }
    }
    FontLibrary fonts;
    TTF_Font* main = fonts.Font(32, false);
    ASSERT_NE(main, nullptr);

    EXPECT_EQ(fonts.FontFor(U'A', 32, false), main);
    EXPECT_EQ(fonts.FontFor(U'\u05D0', 32, false), main);  // Hebrew: the main font has it
    TTF_Font* thai = fonts.FontFor(U'\u0E01', 32, false);
    TTF_Font* devanagari = fonts.FontFor(U'\u0915', 32, true);
    EXPECT_NE(thai, main);
    EXPECT_NE(devanagari, main);
    EXPECT_NE(thai, devanagari);
    EXPECT_GT(fonts.Advance(U'\u0E01', 32, false), 0.0f);
}

TEST(FontLibraryTest, AMissingFallbackLeavesItsScriptToTheMainFontAndIsLoggedOnce) {
    testing_support::LogCapture log;
    FontLibrary fonts(DefaultFontPath, DefaultBoldFontPath,
                      {{U'\u0E00', U'\u0E7F', "/nonexistent/thai.ttf", ""}});
    TTF_Font* main = fonts.Font(24, false);
    ASSERT_NE(main, nullptr);

    EXPECT_EQ(fonts.FontFor(U'\u0E01', 24, false), main);
    EXPECT_EQ(fonts.FontFor(U'\u0E02', 30, false), fonts.Font(30, false));
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot open fallback font '/nonexistent/thai.ttf'"), 1);
}

}  // namespace
}  // namespace platform
