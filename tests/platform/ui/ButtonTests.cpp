/*
 * Drives a button through simulated touches and through Click, then checks its events, pressed
 * state and tint. The fixture puts Image and Button on one object at the root's centre and counts
 * clicks, downs and ups, so tests touch Screen({0, 0}) and read the counters.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace platform {
namespace {

using ui_tests::UiFixture;

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        _image = &ImageAt(Root(), "button", {0, 0}, {200, 100});
        _button = &_image->GetGameObject().AddComponent<Button>();
        _button->Clicked.Subscribe([this] { ++_clicks; });
        _button->PointerDown.Subscribe([this] { ++_downs; });
        _button->PointerUp.Subscribe([this] { ++_ups; });
    }

    Image* _image = nullptr;
    Button* _button = nullptr;
    int _clicks = 0;
    int _downs = 0;
    int _ups = 0;
};

TEST_F(ButtonTest, ATapRaisesDownUpAndClick) {
    Press(Screen({0, 0}));
    EXPECT_TRUE(_button->IsPressed());
    Release(Screen({0, 0}));

    EXPECT_EQ(_downs, 1);
    EXPECT_EQ(_ups, 1);
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(_button->IsPressed());
}

TEST_F(ButtonTest, ALabelOnTheButtonPassesTheTapToIt) {
    // Anchors from 0 to 1 with no size offset stretch the label over the whole button. It takes
    // the raycast but has no handler, so the tap climbs to the parent.
    GameObject& label = Node(_button->GetGameObject(), "label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    label.AddComponent<Text>().SetRaycastTarget(true);

    Tap(Screen({0, 0}));

    EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, NotInteractableIgnoresTapsAndClicks) {
    struct Case {
        const char* name;
        bool own;
        bool group;
    };
    // Each case turns off one flag and leaves the other on, so either is enough to block both a
    // tap and Click.
    const Case cases[] = {{"own flag off", false, true}, {"group above not interactable", true, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        _clicks = 0;
        _button->SetInteractable(test.own);
        auto& group = Root().AddComponent<CanvasGroup>();
        group.SetInteractable(test.group);

        Tap(Screen({0, 0}));
        const bool clicked = _button->Click();

        EXPECT_EQ(_clicks, 0);
        EXPECT_FALSE(clicked);
        EXPECT_FALSE(_button->IsInteractable());
        // Removed at once so that the next case doesn't find a second group on the root.
        DestroyImmediate(group);
        _button->SetInteractable(true);
    }
}

TEST_F(ButtonTest, ClickFromCodeNeedsAnActiveButton) {
    EXPECT_TRUE(_button->Click());
    _button->GetGameObject().SetActive(false);
    EXPECT_FALSE(_button->Click());
    // Only the call on the active button counted.
    EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, TheTargetIsTintedByState) {
    _button->SetColors(Colors::White, Color{100, 100, 100, 255}, Color{50, 50, 50, 255});

    Press(Screen({0, 0}));
    EXPECT_EQ(_image->Tint(), (Color{100, 100, 100, 255}));
    Release(Screen({0, 0}));
    EXPECT_EQ(_image->Tint(), Colors::White);
    _button->SetInteractable(false);
    // Disabling changes the tint directly, without a pointer event.
    EXPECT_EQ(_image->Tint(), (Color{50, 50, 50, 255}));
}

}  // namespace
}  // namespace platform
