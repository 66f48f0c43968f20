// What the text renderer draws of the shipped consent texts, with the shipped fonts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "ConsentTestApp.h"
#include "monetization/consent/UserConsentLocalization.h"
#include "platform/render/TextSystem.h"

namespace consent_tests {
namespace {

using platform::LaidOutGlyph;
using platform::TextLayout;
using Kelvo::UserConsentLocalization;

// Glyph ids and counts hold only for particular fonts, so these tests draw with the default script
// fallback fonts and are skipped, not failed, on a machine that lacks one. Each test gets its own
// text system, and all of them measure at the size set in SetUp.
class ConsentTextShapingTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const platform::ScriptFallbackFont& font : platform::DefaultScriptFallbacks()) {
            if (!std::filesystem::exists(font.regularPath)) {
                GTEST_SKIP() << font.regularPath << " is not installed (scripts/setup installs it)";
            }
        }
        ASSERT_TRUE(_text.Fonts().IsAvailable());
        _style.size = 32.0f;
    }

    // Returns the glyphs by value, so a test can hold one result while it lays out other texts to
    // compare with it.
    std::vector<LaidOutGlyph> Lay(std::string_view text) {
        const TextLayout& layout = _text.Layout(text, _style, 1.0f, 0.0f);
        return layout.glyphs;
    }

    // The glyph a face draws for U+25CC, which a shaper puts under a mark it cannot attach.
    std::uint32_t DottedCircle(int face) {
        std::vector<platform::ShapedGlyph> glyphs;
        _text.Fonts().Shape(face, 32, false, U"\u25CC", 0, 1, false, 0, glyphs);
        // An empty result gives 0, the .notdef id. The shipped-text test refuses that id one line
        // before it compares with this value, so the fallback hides nothing.
        return glyphs.empty() ? 0 : glyphs[0].glyph;
    }

    platform::TextSystem _text;
    platform::TextStyle _style;
};

TEST_F(ConsentTextShapingTest, ShippedTextsHaveNoMissingGlyphAndNoDottedCircle) {
    std::ifstream file(platform::Assets::DefaultRoot() / "configs/user_consent_localization.json");
    FakeLocale locale;
    UserConsentLocalization localization(locale);
    localization.Load(nlohmann::json::parse(file), "user_consent_localization.json");
    // With an empty list the loops below would run zero times and the test would pass without
    // checking a text.
    ASSERT_FALSE(localization.localizations.empty());
    for (const Kelvo::UserConsentLanguage& language : localization.localizations) {
        // The getters answer for the current language, so it has to be set before the five texts
        // are collected.
        localization.SetLanguage(language.languageIso);
        const std::string texts[] = {
            localization.GetGDPRHeaderLocalized(),
            localization.GetGDPRDescriptionLocalized("Vexmar Games"),
            localization.GetGDPRTermsButtonTextLocalized(),
            localization.GetGDPRPrivacyButtonTextLocalized(),
            localization.GetAcceptText(),
        };
        for (const std::string& text : texts) {
            const std::vector<LaidOutGlyph> glyphs = Lay(text);
            EXPECT_FALSE(glyphs.empty()) << language.languageIso << ": " << text;
            for (const LaidOutGlyph& glyph : glyphs) {
                EXPECT_NE(glyph.glyph, 0u) << language.languageIso << " .notdef in " << text;
                // Glyph ids have meaning only within one face. The dotted circle is therefore
                // fetched from the very face that drew the glyph, which may differ from glyph to
                // glyph in a mixed text.
                EXPECT_NE(glyph.glyph, DottedCircle(glyph.face))
                    << language.languageIso << " dotted circle in " << text;
            }
        }
    }
}

TEST_F(ConsentTextShapingTest, ShippedWordsShapeToTheirFontsGlyphs) {
    struct Case {
        const char* word;
        std::size_t glyphs;
        const char* why;
    };
    // The counts are glyphs, not code points. The first word has six code points: two letters keep
    // a glyph each, while the reph pair, the e sign and the bindu share the third. The Arabic word
    // has nine code points and loses one to the lam-alef ligature, giving 8.
    const Case cases[] = {
        {"शर्तें", 3, "the reph of र् goes above the next letter with the e sign and bindu"},
        {"स्वीकार", 6, "स् takes its half form"},
        {"करें", 3, "the e sign and the bindu make one glyph"},
        {"ٹیم", 3, "Urdu letters join as well"},
        {"الاستخدام", 8, "lam and alef make one ligature"},
        {"ก่อนเริ่มเล่น", 13, "Thai keeps one glyph per code point"},
        {"אישור", 5, "Hebrew letters stand alone"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lay(c.word).size(), c.glyphs) << c.word << ": " << c.why;
    }
}

TEST_F(ConsentTextShapingTest, ArabicScriptLettersTakeTheirJoiningForms) {
    // Display order, left to right: meem (final), yeh (medial), tteh (initial).
    const std::vector<LaidOutGlyph> word = Lay("ٹیم");
    ASSERT_EQ(word.size(), 3u);
    // A letter laid out alone takes its isolated form, so a different id inside the word shows
    // that joining was applied. Index 2 is the first letter typed, because the glyphs run from
    // left to right.
    EXPECT_NE(word[2].glyph, Lay("ٹ")[0].glyph);
    EXPECT_NE(word[1].glyph, Lay("ی")[0].glyph);
    EXPECT_NE(word[0].glyph, Lay("م")[0].glyph);
    EXPECT_LT(word[0].position.x, word[1].position.x);
    EXPECT_LT(word[1].position.x, word[2].position.x);
}

TEST_F(ConsentTextShapingTest, BracketsOfRightToLeftTextAreMirrored) {
    const std::vector<LaidOutGlyph> text = Lay("(نسخة)");
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.front().glyph, Lay("(")[0].glyph) << "the closing bracket, at the left, opens left to right";
    EXPECT_EQ(text.back().glyph, Lay(")")[0].glyph);
}

TEST_F(ConsentTextShapingTest, MarksSitWhereTheFontPutsThem) {
    // Thai: mai ek over a short consonant is lowered (its own glyph); over sara i it stays high.
    const std::vector<LaidOutGlyph> thai = Lay("ก่อนเริ่มเล่น");
    ASSERT_EQ(thai.size(), 13u);
    // Indexes equal code point positions here, since this word gives 13 glyphs for 13 code points.
    // The tone mark is at 1 and 11 right after a consonant, and at 7 after the vowel sign at 6.
    EXPECT_EQ(thai[1].glyph, thai[11].glyph);
    EXPECT_NE(thai[1].glyph, thai[7].glyph);
    // Arabic: the font moves fatha over the middle of its beh, away from the pen they share.
    const std::vector<LaidOutGlyph> beh = Lay("بَ");
    ASSERT_EQ(beh.size(), 2u);
    // The absolute difference makes the test independent of whether the mark or the letter comes
    // first in the glyph list.
    EXPECT_GE(std::abs(beh[0].position.x - beh[1].position.x), 2.0f);
}

TEST_F(ConsentTextShapingTest, LatinIsKerned) {
    const float pair = _text.Measure("AV", _style).x;
    // The margin of 1.0 keeps a mere rounding difference between the widths from passing as
    // kerning.
    EXPECT_LT(pair, _text.Measure("A", _style).x + _text.Measure("V", _style).x - 1.0f);
}

}  // namespace
}  // namespace consent_tests
