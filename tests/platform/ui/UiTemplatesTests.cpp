/*
 * Builds UI templates under the canvas and checks the parts, field values, click handling and
 * warnings that come of it. A test instantiates a template, finds its parts by path and reads or
 * changes their components. Warnings are seen through a LogCapture, which has to be opened before
 * the call that logs them.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace platform {
namespace {

using ui_tests::LogCapture;

class UiTemplatesTest : public ui_tests::UiFixture {
protected:
    UiTemplatesTest() { _ui.GetLocalization().LoadFolder(Assets::DefaultRoot() / "ui/test/localization"); }
};

TEST_F(UiTemplatesTest, AViewTemplateBuildsNamedPartsWithTheirFields) {
    LogCapture log;

    GameObject* view = _ui.Instantiate("ui/test/view_main", Root());

    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(log.Warnings().empty());
    Text* title = FindPart<Text>(*view, "title");
    Button* play = FindPart<Button>(*view, "play");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(title->DisplayedText(), "Brevok");
    EXPECT_EQ(title->Style().align, TextAlign::Center);
    EXPECT_EQ(title->Style().verticalAlign, TextVerticalAlign::Middle);
    EXPECT_EQ(FindPart<Text>(*view, "play/label")->DisplayedText(), "Play");
    // The same button spans 150..390 in the half-scale screenshot test: 240 pixels there, 480
    // units here.
    EXPECT_NEAR(RectTransform::Of(play->GetGameObject()).Size().x, 480.0f, 1e-4f);
    EXPECT_EQ(_ui.Views().Find("MENU", "MAIN"), view->GetComponent<View>());
}

TEST_F(UiTemplatesTest, CodeFillsValuesAndWiresHandlersOnTheParts) {
    GameObject* view = _ui.Instantiate("ui/test/view_main", Root());
    int played = 0;
    FindPart<Button>(*view, "play")->Clicked.Subscribe([&] { ++played; });
    FindPart<Text>(*view, "title")->SetText("Season 2");

    // Canvas-centred (0, -200) becomes screen point (540, 760), the middle of the play button.
    Tap(Screen({0, -200}));

    EXPECT_EQ(played, 1);
    EXPECT_EQ(FindPart<Text>(*view, "title")->DisplayedText(), "Season 2");
}

TEST_F(UiTemplatesTest, UnknownFieldsValuesAndComponentsAreReportedWithFileAndPath) {
    LogCapture log;

    GameObject* broken = _ui.Instantiate("ui/test/bad_fields", Root());

    ASSERT_NE(broken, nullptr);
    const std::string where = "ui/test/templates/bad_fields.json: Broken/panel/label: ";
    EXPECT_TRUE(log.AnyWarningContains(where + "unknown field 'fontSzie' in Text"));
    EXPECT_TRUE(
        log.AnyWarningContains(where + "field 'align': unknown value 'middle'; one of: left center right"));
    EXPECT_TRUE(log.AnyWarningContains(where + "unknown component 'Sparkles'"));
    // The rest of the node is still built.
    Text* label = FindPart<Text>(*broken, "panel/label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->DisplayedText(), "kept");
    // The rejected 'middle' leaves align at Left, while the text field beside it still takes its
    // value.
    EXPECT_EQ(label->Style().align, TextAlign::Left);
}

TEST_F(UiTemplatesTest, AMissingPartIsLoggedWithTheViewsPath) {
    GameObject* view = _ui.Instantiate("ui/test/view_main", Root());
    // Opened after the build, so the capture holds just what the two lookups log.
    LogCapture log;

    EXPECT_EQ(FindPart<Text>(*view, "subtitle"), nullptr);
    // The title node exists but carries no Button: a different failure from the missing node
    // above, with its own warning, yet also a null result.
    EXPECT_EQ(FindPart<Button>(*view, "title"), nullptr);

    EXPECT_TRUE(log.AnyWarningContains("Canvas/MainMenu: no node 'subtitle'"));
    EXPECT_TRUE(log.AnyWarningContains("Canvas/MainMenu/title: no component of the expected type"));
}

}  // namespace
}  // namespace platform
