// A button's press feedback: scale steps of 0.1 s in unscaled time (so they run while the game is
// paused), the click pulse, scale locks, and the click's haptic tick.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../MenuUiFixture.h"
#include "menu/ui_kit/ButtonsFeedbackConfig.h"
#include "menu/ui_kit/UIButtonFeedback.h"
#include "platform/haptics/RecordingHapticsDevice.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "services/vibrations/VibrationsController.h"
#include "support/TestContainer.h"

namespace brevok::Menu {
namespace {

class ButtonFeedbackTest : public menu_tests::MenuUiFixture {
protected:
    void SetUp() override {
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
        object.AddComponent<platform::Button>();
        _feedback = &object.AddComponent<UIButtonFeedback>();
        _feedback->Construct(_config, Vibrations(), _tweens);
        // The game is paused: scaled time stands still, the feedback goes on.
        _stepper.Clock().SetTimeScale(0.0f);
    }

    // The button holds the services, so it goes before them.
    void TearDown() override { platform::DestroyImmediate(_feedback->GetGameObject()); }

    [[nodiscard]] Dravik::Vibrations::VibrationsController& Vibrations() {
        return _services.Container().Resolve<Dravik::Vibrations::VibrationsController>();
    }
    [[nodiscard]] float Scale() const { return _feedback->GetGameObject().GetTransform().LocalScale().x; }

    testing_support::TestContainer _services;
    platform::RecordingHapticsDevice _haptics{true};
    ButtonsFeedbackConfig _config;
    UIButtonFeedback* _feedback = nullptr;
};

TEST_F(ButtonFeedbackTest, PressReleaseAndClickStepTheScaleInUnscaledTime) {
    enum class Action { None, Press, Release, Click };
    struct Case {
        const char* name;
        Action action;
        double after;
        // Negative: somewhere between the pressed scale and 1.
        float scale;
    };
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
        if (c.scale < 0.0f) {
            EXPECT_LT(Scale(), 1.0f);
            EXPECT_GT(Scale(), 0.9f);
        } else {
            EXPECT_NEAR(Scale(), c.scale, 1e-4f);
        }
    }
}

TEST_F(ButtonFeedbackTest, ALockedButtonClicksWithoutAPulseButStillTicks) {
    _feedback->LockScaleAnimations();
    _feedback->LockScaleAnimations();
    _feedback->UnlockScaleAnimations();
    ASSERT_TRUE(_feedback->IsScaleAnimationsLocked());

    _feedback->PlayClickFeedback();
    Seconds(0.1);

    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(_haptics.Records().size(), 1u);
    _feedback->UnlockScaleAnimations();
    _feedback->UnlockScaleAnimations();
    EXPECT_EQ(_feedback->ScaleAnimationsLockCount(), 0) << "an unlock with no lock keeps the count at 0";
}

TEST_F(ButtonFeedbackTest, WithVibrationsSwitchedOffAClickPlaysNoHaptics) {
    Vibrations().SetVibrationEnabled(false);

    _feedback->PlayClickFeedback();
    Seconds(0.25);

    EXPECT_TRUE(_haptics.Records().empty());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonFeedbackTest, TheButtonsPressAndClickDriveTheFeedback) {
    platform::Button* button = _feedback->GetGameObject().GetComponent<platform::Button>();
    button->PointerDown.Invoke();
    Seconds(0.12);
    EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
    button->Clicked.Invoke();
    button->PointerUp.Invoke();
    Seconds(0.25);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_EQ(_haptics.Records().size(), 1u);
}

}  // namespace
}  // namespace brevok::Menu
