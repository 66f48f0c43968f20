/*
 * Checks how terms are loaded, looked up, filled with parameters and shown by a Text. The first
 * fixture loads a folder of test languages into its own Localization, and its tests switch
 * languages or add files and read back translations and captured warnings. The second works on the
 * localization of the UI system, where a Text with a term must follow the language by itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/store/Json.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using ui_tests::LogCapture;

class LocalizationTest : public ::testing::Test {
protected:
    // Each test gets a new fixture object, so a language set in one test does not reach the next.
    LocalizationTest() { _localization.LoadFolder(Assets::DefaultRoot() / "ui/test/localization"); }
    Localization _localization;
};

TEST_F(LocalizationTest, LanguagesLoadFromTheFolderWithNestedTerms) {
    EXPECT_EQ(_localization.Languages(), (std::vector<std::string>{"de", "en"}));
    // No language has been set yet, so this also pins English as the one in use after loading.
    EXPECT_EQ(_localization.Translate("Menu/Play"), "Play");
    _localization.SetLanguage("de");
    EXPECT_EQ(_localization.Translate("Menu/Play"), "Spielen");
}

TEST_F(LocalizationTest, ALanguageFileNestedTooDeeplyIsSkipped) {
    testing_support::TempFolder folder;
    // The temporary stream closes at the end of its statement, so the file is complete before the
    // folder is loaded.
    std::ofstream(folder.Path() / "en.json") << R"({"Menu": {"Play": "Play"}})";
    // The brackets alone reach MaxDepth, and the object around them makes it one level too many.
    std::ofstream(folder.Path() / "xx.json")
        << R"({"Menu": {"Play": "Deep"}, "Notes": )" + std::string(Json::MaxDepth, '[') +
               std::string(Json::MaxDepth, ']') + "}";
    LogCapture log;
    // A separate object, so that the count and the language list come from the temporary folder
    // alone.
    Localization localization;

    EXPECT_EQ(localization.LoadFolder(folder.Path()), 1);

    EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"en"}));
    EXPECT_TRUE(log.AnyWarningContains("xx.json: not a JSON object of terms"));
}

TEST_F(LocalizationTest, MissingTermsFallBackAndAreLoggedOnce) {
    LogCapture log;
    _localization.SetLanguage("de");

    EXPECT_EQ(_localization.Translate("Only/English"), "English only");
    // A term found in no language gives back its own key.
    EXPECT_EQ(_localization.Translate("No/Such"), "No/Such");
    EXPECT_EQ(_localization.Translate("No/Such"), "No/Such");

    // One warning for three lookups: the second try of the same missing key adds none.
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(LocalizationTest, ParametersFillPlaceholdersByPositionAndName) {
    struct Case {
        const char* text;
        LocalizationParameters parameters;
        const char* expected;
    };
    // Doubled braces are no escape: in "{{0}}" the inner {0} is replaced and the outer pair stays.
    // Unknown names and an unclosed brace are left as they stand.
    const Case cases[] = {
        {"Level {0}", {{"0", "7"}}, "Level 7"},
        {"{amount} coins for {name}", {{"name", "Ana"}, {"amount", "30"}}, "30 coins for Ana"},
        {"{0}{0}", {{"0", "ab"}}, "abab"},
        {"keeps {unknown} and {", {{"0", "x"}}, "keeps {unknown} and {"},
        {"{{0}}", {{"0", "x"}}, "{x}"},
        {"", {}, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Localization::Format(test.text, test.parameters), test.expected) << test.text;
    }
}

TEST_F(LocalizationTest, ValuesThatAreNotTextsAreReportedWithTheirKey) {
    LogCapture log;

    // The last argument names the source in warnings. The number under A/B is reported, while its
    // neighbour A/C still loads.
    _localization.LoadLanguage("fr", nlohmann::json::parse(R"({"A": {"B": 3, "C": "ok"}})"), "fr.json");

    EXPECT_TRUE(log.AnyWarningContains("fr.json: A/B: the value is not a text"));
    _localization.SetLanguage("fr");
    EXPECT_EQ(_localization.Translate("A/C"), "ok");
}

class TextTest : public ui_tests::UiFixture {};

TEST_F(TextTest, ATermTextTranslatesAgainWhenTheLanguageChanges) {
    _ui.GetLocalization().LoadFolder(Assets::DefaultRoot() / "ui/test/localization");
    Text& text = Node(Root(), "label").AddComponent<Text>();
    text.SetTerm("Menu/Level", {{"0", "3"}});
    EXPECT_EQ(text.DisplayedText(), "Level 3");

    // The text is not touched here; it must pick up the new language from its term and kept
    // parameters.
    _ui.GetLocalization().SetLanguage("de");
    EXPECT_EQ(text.DisplayedText(), "Stufe 3");
    text.SetParameter("0", "4");
    EXPECT_EQ(text.DisplayedText(), "Stufe 4");
    // A plain text drops the term, so a later change of language has nothing to translate.
    text.SetText("plain");
    EXPECT_EQ(text.DisplayedText(), "plain");
    EXPECT_TRUE(text.Term().empty());
}

TEST_F(TextTest, PreferredSizeComesFromTheFont) {
    Text& text = Node(Root(), "label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 100}).AddComponent<Text>();
    text.SetFontSize(40.0f);
    text.SetText("wide");
    // Compared with a longer text rather than with a number, so the test does not hang on the
    // exact widths of the font.
    const float narrow = text.GetLayoutSizes(RectAxis::Horizontal).preferred;
    text.SetText("much wider text");

    EXPECT_GT(narrow, 0.0f);
    EXPECT_GT(text.GetLayoutSizes(RectAxis::Horizontal).preferred, narrow);
    EXPECT_GT(text.GetLayoutSizes(RectAxis::Vertical).preferred, 30.0f);
}

}  // namespace
}  // namespace platform
