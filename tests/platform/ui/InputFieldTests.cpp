/*
 * Drives an input field with taps and pushed text events, and compares its value, selection,
 * callbacks and keyboard requests. The fixture builds the field from a box, a text and a
 * placeholder, and logs callbacks in one journal so that their order can be checked. Text events
 * pass through the UI system's text input and reach the field when a frame runs. The lifetime test
 * stands apart from the fixture because it destroys the UI system first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace platform {
namespace {

class InputFieldTest : public ui_tests::UiFixture {
protected:
    InputFieldTest() {
        GameObject& box = ImageAt(Root(), "name", {0, 0}, {400, 80}).GetGameObject();
        _text = &Node(box, "text", {0, 0}, {1, 1}, {0, 0}, {0, 0}).AddComponent<Text>();
        _placeholder = &Node(box, "placeholder", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        _field = &box.AddComponent<InputField>();
        _field->SetTextComponent(_text);
        _field->SetPlaceholder(_placeholder);
        _field->Selected.Subscribe([this] { _journal.push_back("selected"); });
        _field->ValueChanged.Subscribe(
            [this](const std::string& value) { _journal.push_back("changed " + value); });
        _field->EndEdit.Subscribe([this](const std::string& value) { _journal.push_back("end " + value); });
        // The hooks stand in for the on-screen keyboard and count the requests to show and hide
        // it.
        _ui.GetTextInput().SetPlatformHooks([this] { ++_keyboardShown; }, [this] { ++_keyboardHidden; });
    }

    // Runs a frame for each event, so two calls give two ValueChanged callbacks instead of a
    // merged one.
    void Type(TextInputKind kind, std::string text = {}) {
        _ui.GetTextInput().Push({kind, std::move(text)});
        Frame();
    }

    InputField* _field = nullptr;
    Text* _text = nullptr;
    GameObject* _placeholder = nullptr;
    std::vector<std::string> _journal;
    int _keyboardShown = 0;
    int _keyboardHidden = 0;
};

TEST_F(InputFieldTest, ATapSelectsAndTypedTextGoesIn) {
    Tap(Screen({0, 0}));
    Type(TextInputKind::Text, "Ana");
    Type(TextInputKind::Text, "!");

    EXPECT_TRUE(_field->IsSelected());
    // One request for the whole edit: typing more does not ask for the keyboard again.
    EXPECT_EQ(_keyboardShown, 1);
    EXPECT_EQ(_field->Value(), "Ana!");
    EXPECT_EQ(_text->DisplayedText(), "Ana!");
    EXPECT_FALSE(_placeholder->ActiveSelf());
    // ValueChanged carries the full value, so the second entry is "Ana!" and not "!".
    EXPECT_EQ(_journal, (std::vector<std::string>{"selected", "changed Ana", "changed Ana!"}));
}

TEST_F(InputFieldTest, TextTypedWhileNotSelectedIsDropped) {
    Type(TextInputKind::Text, "lost");

    EXPECT_TRUE(_field->Value().empty());
    EXPECT_TRUE(_placeholder->ActiveSelf());
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
    _field->Select();
    Type(TextInputKind::Text, "a\xC3\xA9");  // "aé"
    // The last character takes two bytes. Removing a single byte would leave a broken UTF-8
    // sequence behind the "a".
    Type(TextInputKind::Backspace);

    EXPECT_EQ(_field->Value(), "a");
    Type(TextInputKind::Backspace);
    // The value is empty by now, and a further backspace must leave it so.
    Type(TextInputKind::Backspace);
    EXPECT_EQ(_field->Value(), "");
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndLineBreaksAreDropped) {
    _field->SetCharacterLimit(4);
    _field->Select();

    // The line break and the tab are dropped without using up the limit, so the fourth character
    // is the "s". Those four take six bytes; a limit counted in bytes would cut the second
    // accented letter in half. A hex escape runs on over following hex digits, so a letter from a
    // to f must not come directly after one.
    Type(TextInputKind::Text, "\xC3\xA9t\xC3\xA9\n\tsummer");

    EXPECT_EQ(_field->Value(), "\xC3\xA9t\xC3\xA9s");
}

TEST_F(InputFieldTest, SubmitOrAPressElsewhereEndsTheEdit) {
    struct Case {
        const char* name;
        bool submit;
    };
    for (const Case& test : {Case{"submit", true}, Case{"press elsewhere", false}}) {
        SCOPED_TRACE(test.name);
        _journal.clear();
        // Without this the second round would type onto the first one's text and get "BoBo". The
        // quiet setter keeps the journal empty.
        _field->SetValueWithoutNotify("");
        Tap(Screen({0, 0}));
        Type(TextInputKind::Text, "Bo");

        if (test.submit) {
            Type(TextInputKind::Submit);
        } else {
            // The box is 80 high and reaches 40 from its centre, so a tap 500 away misses it.
            Tap(Screen({0, 500}));
        }

        EXPECT_FALSE(_field->IsSelected());
        EXPECT_EQ(_ui.Events().Selected(), nullptr);
        EXPECT_EQ(_journal, (std::vector<std::string>{"selected", "changed Bo", "end Bo"}));
    }
    // Counted over both rounds: one hide request for each way of ending the edit.
    EXPECT_EQ(_keyboardHidden, 2);
}

TEST_F(InputFieldTest, TappingTheSelectedFieldAgainKeepsItSelected) {
    Tap(Screen({0, 0}));
    // Still inside the box, which reaches 200 to either side. No "end" may appear in the journal.
    Tap(Screen({100, 0}));

    EXPECT_TRUE(_field->IsSelected());
    EXPECT_EQ(_journal, (std::vector<std::string>{"selected"}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The field outlives its UI system: the scene is torn down after it.
TEST(InputFieldLifetimeTest, ASelectedFieldOutlivingItsUiSystemEndsQuietly) {
    // Built by hand so that the UI system can go while the scene lives on. Locals are destroyed in
    // reverse order, so the services declared here also outlive it.
    testing_support::FrameStepper stepper;
    InputSystem input;
    DrawQueue draw;
    SortingLayers layers;
    TextureCache textures;
    TextSystem text;
    TweenManager tweens(stepper.Loop());
    SceneManager scenes(stepper.Loop());
    Scene& scene = scenes.CreateScene("ui");
    auto ui =
        std::make_unique<UiSystem>(UiServices{stepper.Loop(), input, draw, layers, text, textures, tweens});
    ui->GetTextInput().SetPlatformHooks([] {}, [] {});
    Canvas& canvas = ui->CreateCanvas(scene, "Canvas");
    auto& field = scene.CreateObject("field", &canvas.GetGameObject()).AddComponent<InputField>();
    field.Select();
    // With no selection there would be no open edit to end, and the rest would prove nothing.
    ASSERT_TRUE(field.IsSelected());

    ui.reset();
    // The field is taken down with its UI system already gone, so it must not reach back to it.
    // Getting past this line is the whole check.
    DestroyImmediate(field.GetGameObject());

    SUCCEED();
}

}  // namespace
}  // namespace platform
