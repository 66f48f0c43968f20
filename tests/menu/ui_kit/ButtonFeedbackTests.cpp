// A button's press feedback: scale steps of 0.1 s in unscaled time (so they run while the game is
// paused), the click pulse, scale locks, the click's haptic tick, the modules' settings, the kinds'
// buttons, and the key that clicks a button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../MenuUiFixture.h"
#include "menu/ui_kit/ButtonFeedbackModules.h"
#include "menu/ui_kit/ButtonsFeedbackConfig.h"
#include "menu/ui_kit/UIButtonClickByKey.h"
#include "menu/ui_kit/UIButtonFeedback.h"
#include "menu/ui_kit/UIViewFlowButtonFeedback.h"
#include "menu/ui_kit/UIViewFlowButtonFeedbackTarget.h"
#include "platform/haptics/RecordingHapticsDevice.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "services/vibrations/VibrationsController.h"
#include "support/TestContainer.h"

namespace brevok::Menu {
namespace {

// Runs the feedback against the real vibrations services with only the haptics device replaced by
// a recorder. A test can therefore follow a click from the button through the controller to what
// the device was asked to play.
class ButtonFeedbackTest : public menu_tests::MenuUiFixture {
protected:
    void SetUp() override {
        // The device is bound before the vibrations installer runs and before the services start,
        // so that they find the recorder in the container.
        _services.Container().BindInstance<platform::IHapticsDevice>(_haptics);
        std::vector<std::unique_ptr<Dravik::Vibrations::BaseVibrationsModuleInstaller>> modules;
        modules.push_back(std::make_unique<Dravik::Vibrations::HapticsVibrationsInstaller>());
        Dravik::Vibrations::VibrationsAssetInstaller(Dravik::Vibrations::VibrationsConfig{},
                                                     std::move(modules))
            .InstallBindings(_services.Container());
        _services.Start();
        _config._scale = ScaleButtonFeedbackData{true, {0.9f, 0.9f}};
        _config._vibration = VibrationButtonFeedbackData{true, Dravik::Vibrations::EVibrationId::SELECTION};
        platform::GameObject& object = _scene.CreateObject("button", &_canvas.GetGameObject());
        platform::RectTransform::Of(object).SetSizeDelta({300.0f, 120.0f});
        // The Button is added before the feedback that works with it, and Construct comes last,
        // when the object is complete. Construct also gets the fixture's _config, so the scale and
        // vibration records are filled in first.
        object.AddComponent<platform::Button>();
        _feedback = &object.AddComponent<UIButtonFeedback>();
        _feedback->Construct(_config, Vibrations(), _tweens);
        // The game is paused: scaled time stands still, the feedback goes on.
        _stepper.Clock().SetTimeScale(0.0f);
    }

    // The button holds the services, so it goes before them.
    void TearDown() override { platform::DestroyImmediate(_feedback->GetGameObject()); }

    // Gives tests the controller the feedback was constructed with, so switching vibration off
    // through it takes effect on the button under test.
    [[nodiscard]] Dravik::Vibrations::VibrationsController& Vibrations() {
        return _services.Container().Resolve<Dravik::Vibrations::VibrationsController>();
    }
    // Reads x only, which is enough because the pressed scales used here are the same on both
    // axes.
    [[nodiscard]] float Scale() const { return _feedback->GetGameObject().GetTransform().LocalScale().x; }

    testing_support::TestContainer _services;
    platform::RecordingHapticsDevice _haptics{true};
    ButtonsFeedbackConfig _config;
    // Belongs to the scene; TearDown destroys its object while _services is still alive.
    UIButtonFeedback* _feedback = nullptr;
};

// The cases are one continuous sequence on the same button, not independent runs: each starts from
// the scale and the time the one before it left. Reordering or removing a case changes what the
// later ones see.
TEST_F(ButtonFeedbackTest, PressReleaseAndClickStepTheScaleInUnscaledTime) {
    enum class Action { None, Press, Release, Click };
    struct Case {
        const char* name;
        Action action;
        double after;
        // Negative: somewhere between the pressed scale and 1.
        float scale;
    };
    // Times add up across a None case. The press is checked at 0.05 s and at 0.05 + 0.06 = 0.11 s,
    // just past its 0.1 s step; the click at 0.05 s and at 0.05 + 0.17 = 0.22 s, just past its two
    // steps of 0.1 s.
    const Case cases[] = {
        {"press: on its way after 0.05 s", Action::Press, 0.05, -1.0f},
        {"press: pressed scale after 0.1 s", Action::None, 0.06, 0.9f},
        {"release: back to 1 after 0.1 s", Action::Release, 0.11, 1.0f},
        {"click: shrinking in its first step", Action::Click, 0.05, -1.0f},
        {"click: back to 1 after 0.2 s", Action::None, 0.17, 1.0f},
        {"release after a click does not cut the pulse", Action::Release, 0.0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switch (c.action) {
            case Action::Press:
                _feedback->PlayDownFeedback();
                break;
            case Action::Release:
                _feedback->PlayUpFeedback();
                break;
            case Action::Click:
                _feedback->PlayClickFeedback();
                break;
            case Action::None:
                break;
        }
        Seconds(c.after);
        // A scale in mid-tween depends on the easing and the frame times, so only strict bounds
        // are checked: it has left 1 but has not reached 0.9.
        if (c.scale < 0.0f) {
            EXPECT_LT(Scale(), 1.0f);
            EXPECT_GT(Scale(), 0.9f);
        } else {
            EXPECT_NEAR(Scale(), c.scale, 1e-4f);
        }
    }
}

TEST_F(ButtonFeedbackTest, ALockedButtonClicksWithoutAPulseButStillTicks) {
    // Locks are counted, not switched: two locks and one unlock leave a count of 1, so the button
    // is still locked.
    _feedback->LockScaleAnimations();
    _feedback->LockScaleAnimations();
    _feedback->UnlockScaleAnimations();
    ASSERT_TRUE(_feedback->IsScaleAnimationsLocked());

    _feedback->PlayClickFeedback();
    // At 0.1 s an unlocked click would be at the bottom of its pulse, about 0.9, so a scale of 1
    // here cannot be mistaken for a pulse that has already ended.
    Seconds(0.1);

    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(_haptics.Records().size(), 1u);
    _feedback->UnlockScaleAnimations();
    // One unlock more than there were locks. The count must stop at 0: at -1, the next lock would
    // only bring it back to 0 and would not lock anything.
    _feedback->UnlockScaleAnimations();
    EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 0) << "an unlock with no lock keeps the count at 0";
}

TEST_F(ButtonFeedbackTest, WithVibrationsSwitchedOffAClickPlaysNoHaptics) {
    Vibrations().SetVibrationEnabled(false);

    _feedback->PlayClickFeedback();
    // Waits past the whole 0.2 s pulse, so the scale is back at 1 when it is read.
    Seconds(0.25);

    EXPECT_TRUE(_haptics.Records().empty());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonFeedbackTest, TheButtonsPressAndClickDriveTheFeedback) {
    platform::Button* button = _feedback->GetGameObject().GetComponent<platform::Button>();
    // The events are raised on the button itself and no feedback method is called, so this checks
    // the feedback's own subscriptions.
    button->PointerDown.Invoke();
    Seconds(0.12);
    EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
    // The click is raised before the release, so the release arrives while the pulse is starting;
    // the scale must still come back to 1.
    button->Clicked.Invoke();
    button->PointerUp.Invoke();
    Seconds(0.25);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    // Press, click and release together leave one record: only the click ticks.
    EXPECT_EQ(_haptics.Records().size(), 1u);
}

// Setup chooses between two records, the config's and the button's own. The config wins unless the
// override flag is set or there is no config at all; the pressed scale tells which record was
// used, as each source has its own number.
TEST(ButtonFeedbackModuleTest, TheConfigsSettingsApplyUnlessTheButtonOverridesThem) {
    ButtonsFeedbackConfig withScale;
    withScale._scale = ScaleButtonFeedbackData{true, {0.9f, 0.9f}};
    // Its scale record is left unset, to stand for a config that has no settings for this module.
    const ButtonsFeedbackConfig withoutScale;
    struct Case {
        const char* name;
        const ButtonsFeedbackConfig* config;
        bool isOverride;
        bool enabled;
        float pressed;
    };
    const Case cases[] = {
        {"the config's record", &withScale, false, true, 0.9f},
        {"overridden by the button's own (disabled) record", &withScale, true, false, 0.8f},
        {"a record the config lacks is made disabled", &withoutScale, false, false, 0.95f},
        {"no config: the button's own record", nullptr, false, true, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScaleButtonFeedbackModule module;
        module._isOverrideData = c.isOverride;
        // The button's own record is enabled only in the case without a config. In the others it
        // is disabled at 0.8, so with withScale and no override, enabled at 0.9 can only have come
        // from the config. The third case gives 0.95, neither the button's 0.8 nor the config's
        // 0.9: a new, disabled record replaces the button's own.
        module._data = ScaleButtonFeedbackData{c.config == nullptr, {0.8f, 0.8f}};

        module.Setup(c.config);

        EXPECT_EQ(module.IsEnabled(), c.enabled);
        EXPECT_FLOAT_EQ(module.PressedScale().x, c.pressed);
    }
}

// The kinds of feedback built from templates, as screens place them.
class ButtonFeedbackKindsTest : public ButtonFeedbackTest {
protected:
    // The built objects were constructed with the same services as the base fixture's button, so
    // they are destroyed first and the base then removes its own button.
    void TearDown() override {
        for (platform::GameObject* root : _roots) {
            platform::DestroyImmediate(*root);
        }
        ButtonFeedbackTest::TearDown();
    }

    // Builds the object under the canvas and notes it for TearDown. The checks are EXPECT because
    // gtest's fatal ASSERT macros can be used only in functions that return void.
    platform::GameObject& Build(const std::string& json) {
        auto parsed = platform::Template::Parse(json, "test");
        EXPECT_NE(parsed, nullptr);
        platform::GameObject* root =
            platform::Templates(_registry).Instantiate(*parsed, _scene, &_canvas.GetGameObject());
        EXPECT_NE(root, nullptr);
        _roots.push_back(root);
        return *root;
    }

    std::vector<platform::GameObject*> _roots;
};

TEST_F(ButtonFeedbackKindsTest, PressesCountWhileTheButtonIsNotInteractableOnlyForTheViewScreensKind) {
    struct Case {
        const char* kind;
        float scaleAfterPress;
    };
    // Both kinds get the same press on a button that is not interactable. The plain kind ignores
    // it and stays at 1; the view screens' kind still shrinks to the config's 0.9.
    const Case cases[] = {{"UIButtonFeedback", 1.0f}, {"UIViewFlowButtonFeedback", 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        platform::GameObject& root = Build(R"({"name": "b", "components": [{"type": "RectTransform"},
            {"type": "Button"}, {"type": ")" +
                                           std::string(c.kind) + R"("}]})");
        // Looked up by the base type, so the same lines serve both kinds named in the template.
        auto* feedback = root.GetComponent<BaseUIButtonFeedback>();
        feedback->Construct(_config, Vibrations(), _tweens);
        platform::Button* button = root.GetComponent<platform::Button>();
        // PointerDown is invoked directly below, so it is the feedback, and not the input system,
        // that decides whether a disabled button reacts.
        button->SetInteractable(false);

        button->PointerDown.Invoke();
        Seconds(0.12);

        EXPECT_NEAR(root.GetTransform().LocalScale().x, c.scaleAfterPress, 1e-4f);
    }
}

// The component sits on "card", listens to two child buttons and scales only "icon". Pressing the
// second listed button shows that the list is not cut short after its first entry.
TEST_F(ButtonFeedbackKindsTest, OtherButtonsDriveTheFeedbackOnItsScaleTargetsOnly) {
    platform::GameObject& root = Build(R"({"name": "card", "components": [{"type": "RectTransform"},
        {"type": "UIViewFlowButtonFeedbackTarget", "fields": {"uiButtons": ["left", "right"],
         "scaleTargets": ["icon"], "overrideScale": true, "scaleEnabled": true, "pressedScale": [0.5, 0.5]}}],
        "children": [
          {"name": "left", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
          {"name": "right", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
          {"name": "icon", "components": [{"type": "RectTransform"}]}]})");
    root.GetComponent<UIViewFlowButtonFeedbackTarget>()->Construct(_config, Vibrations(), _tweens);

    root.Find("right")->GetComponent<platform::Button>()->PointerDown.Invoke();
    Seconds(0.12);

    // 0.5 is the component's own override; the config passed to Construct would have given 0.9.
    // The card and the pressed button keep scale 1, since neither is a scale target.
    EXPECT_NEAR(root.Find("icon")->GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(root.Find("right")->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(ButtonFeedbackKindsTest, AListedKeyClicksOnceAFrameAndNotAgainWithinTheCooldown) {
    // The base SetUp leaves the clock paused. Scaled time has to run again here, as the component
    // is constructed with this clock.
    _stepper.Clock().SetTimeScale(1.0f);
    platform::GameObject& root = Build(R"({"name": "play", "components": [{"type": "RectTransform"},
        {"type": "Button"}, {"type": "UIButtonClickByKey", "fields": {"keyCodes": ["space", "return"]}}]})");
    root.GetComponent<UIButtonClickByKey>()->Construct(_stepper.Clock(), &_input);
    int clicks = 0;
    root.GetComponent<platform::Button>()->Clicked.Subscribe([&clicks] { ++clicks; });
    const auto press = [this](const char* name) {
        // KeyFromName's result is dereferenced unchecked, so the names in the steps below must be
        // ones the platform knows.
        _input.Push({platform::InputEventKind::Key, 0, {}, *platform::KeyFromName(name)});
    };
    struct Step {
        const char* name;
        std::vector<const char*> keys;
        double after;
        int clicks;
    };
    // The steps share one timeline. The first click comes at about 0 s, the next press at about
    // 0.1 s falls within the 0.5 s cooldown, and the one at about 0.6 s is past it and brings the
    // count to 2. The counts are running totals.
    const Step steps[] = {
        {"two listed keys in one frame click once", {"space", "return"}, 0.1, 1},
        {"again within 0.5 s: ignored", {"return"}, 0.5, 1},
        {"after the cooldown: clicks", {"space"}, 0.1, 2},
        {"a key not listed does nothing", {"a"}, 0.6, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // All keys of a step are queued before the single Frame(), so "space" and "return" arrive
        // in the same frame and must count as one click.
        for (const char* key : step.keys) {
            press(key);
        }
        Frame();
        Seconds(step.after);
        EXPECT_EQ(clicks, step.clicks);
    }
}

}  // namespace
}  // namespace brevok::Menu
