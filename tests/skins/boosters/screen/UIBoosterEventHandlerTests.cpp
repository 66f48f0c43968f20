// The opening screen's flow without its popup: the tap handler over the state machine, the speed
// controller and the vibrations, built from a small template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/haptics/RecordingHapticsDevice.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "services/vibrations/VibrationsController.h"
#include "skins/boosters/BoosterSettings.h"
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"
#include "skins/boosters/screen/BoosterOpenVibrationsController.h"
#include "skins/boosters/screen/BoosterScreenComponents.h"
#include "skins/boosters/screen/UIBoosterEventHandler.h"
#include "skins/boosters/screen/UIBoosterStateMachine.h"
#include "support/HeadlessUi.h"
#include "support/LogCapture.h"
#include "support/TestContainer.h"

namespace brevok::Boosters {
namespace {

// Runs the tap handler, the state machine, the speed controller and the vibrations controller
// together on one object, built from an inline template with two child buttons. Tests mostly enter
// through the buttons' click events: a tap either moves the state on or raises the speed, a close
// moves the state to CLOSE, and the vibrations depend on the speed. The fixture records state and
// speed changes in vectors, so tests can check how often something changed as well as where it
// ended. The container for the vibrations is started once, while the screen can be built again
// within a test.
constexpr const char* ScreenTemplate = R"({"name": "Screen", "components": [
    {"type": "RectTransform"},
    {"type": "UIBoosterStateMachine"},
    {"type": "BoosterAnimatorSpeedController"},
    {"type": "UIBoosterEventHandler", "fields": {"button": "tap", "closeButton": "close",
        "boosterStateMachine": ".", "boosterAnimatorSpeedController": "."}},
    {"type": "BoosterOpenVibrationsController", "fields": {"boosterAnimatorSpeedController": "."}}
  ], "children": [
    {"name": "tap", "components": [{"type": "RectTransform"}, {"type": "Button"}]},
    {"name": "close", "components": [{"type": "RectTransform"}, {"type": "Button"}]}
  ]})";

class UIBoosterEventHandlerTest : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    UIBoosterEventHandlerTest() : HeadlessUi("BoosterScreen") {
        // The template names its components by type, so they have to be in the registry before
        // Build instantiates it.
        RegisterBoosterScreenComponents(_registry, _injectors);
        // The recording device is bound under the interface the vibrations use, so whatever they
        // play can be read back from _haptics.
        _vibrationsContainer.Container().BindInstance<platform::IHapticsDevice>(_haptics);
        std::vector<std::unique_ptr<Dravik::Vibrations::BaseVibrationsModuleInstaller>> modules;
        modules.push_back(std::make_unique<Dravik::Vibrations::HapticsVibrationsInstaller>());
        Dravik::Vibrations::VibrationsAssetInstaller(Dravik::Vibrations::VibrationsConfig{}, std::move(modules))
            .InstallBindings(_vibrationsContainer.Container());
        // Build resolves the VibrationsController from this container, so the bindings are
        // installed and the container started before it runs.
        _vibrationsContainer.Start();

        Build();
    }

    // A fresh screen, from the template.
    void Build() {
        // Each call adds another root to the scene and points the members at its components; the
        // root of an earlier call is not destroyed here.
        auto parsed = platform::Template::Parse(ScreenTemplate, "screen");
        platform::GameObject* root =
            platform::Templates(_registry).Instantiate(*parsed, _scene, &_canvas.GetGameObject());
        _machine = root->GetComponent<UIBoosterStateMachine>();
        _speed = root->GetComponent<BoosterAnimatorSpeedController>();
        _handler = root->GetComponent<UIBoosterEventHandler>();
        _vibrations = root->GetComponent<BoosterOpenVibrationsController>();
        // The boost is set before Construct receives the settings, so a hurrying tap gives a
        // factor of 5.
        _settings._timeBoost = 5.0f;
        _handler->Construct(_settings);
        _vibrations->Construct(_vibrationsContainer.Container().Resolve<Dravik::Vibrations::VibrationsController>());
        _machine->StateChanged.Subscribe([this](EBoosterState state) { _changes.push_back(state); });
        _speed->SpeedMultiplierChanged.Subscribe([this](float factor) { _factors.push_back(factor); });
        // When Build runs again within one test, this drops what the previous screen recorded.
        _changes.clear();
        _factors.clear();
    }

    // A fresh screen at state.
    void SetUpCase(EBoosterState state) {
        Build();
        ReachState(state);
    }

    // The click event is raised directly and not through a press, so the handler receives the tap
    // even while the button is not interactable. That puts the handler's own check of the state to
    // the test as well.
    void Tap() { _handler->TapButton()->Clicked.Invoke(); }
    void Close() { _handler->CloseButton()->Clicked.Invoke(); }

    // Walks the normal path up to state.
    void ReachState(EBoosterState state) {
        const EBoosterState path[] = {EBoosterState::SHOWING,       EBoosterState::IDLE,
                                      EBoosterState::START_OPENING, EBoosterState::OPENED,
                                      EBoosterState::SHOWING_CARDS, EBoosterState::CARDS_SHOWN,
                                      EBoosterState::FINISHED,      EBoosterState::CLOSE};
        // The check comes before each step. From NONE to IDLE the walk makes SHOWING and IDLE,
        // then stops before START_OPENING; a request for NONE makes no step at all.
        for (EBoosterState step : path) {
            if (_machine->CurrentState() == state) {
                break;
            }
            _machine->ChangeState(step);
        }
        // The walk's own changes are dropped, so a test sees only the changes it causes itself.
        _changes.clear();
    }

    testing_support::TestContainer _vibrationsContainer;
    platform::RecordingHapticsDevice _haptics{true};
    BoosterSettings _settings;
    UIBoosterStateMachine* _machine = nullptr;
    BoosterAnimatorSpeedController* _speed = nullptr;
    UIBoosterEventHandler* _handler = nullptr;
    BoosterOpenVibrationsController* _vibrations = nullptr;
    std::vector<EBoosterState> _changes;
    std::vector<float> _factors;
};

TEST_F(UIBoosterEventHandlerTest, ATapOpensFromIdleHurriesLaterStatesAndIsIgnoredWhileThePackageOrClaimComesIn) {
    struct Case {
        // One row per starting state: the state expected after a single tap, and whether that tap
        // raises the speed.
        EBoosterState state;
        EBoosterState after;
        bool hurried;
    };
    const Case cases[] = {
        {EBoosterState::NONE, EBoosterState::NONE, false},
        {EBoosterState::SHOWING, EBoosterState::SHOWING, false},
        {EBoosterState::IDLE, EBoosterState::START_OPENING, false},
        {EBoosterState::START_OPENING, EBoosterState::START_OPENING, true},
        {EBoosterState::OPENED, EBoosterState::OPENED, true},
        {EBoosterState::SHOWING_CARDS, EBoosterState::SHOWING_CARDS, true},
        {EBoosterState::CARDS_SHOWN, EBoosterState::CARDS_SHOWN, false},
        {EBoosterState::FINISHED, EBoosterState::FINISHED, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(ToString(test.state)));
        // A new screen for each row keeps a boost from the row before out of this one.
        SetUpCase(test.state);
        // A finger waits for the package: the button takes presses only where a tap does something.
        const bool acts = test.after != test.state || test.hurried;
        // IDLE acts because the state changes and OPENED because the speed does; CARDS_SHOWN does
        // neither, so its button must refuse presses.
        EXPECT_EQ(_handler->TapButton()->IsInteractable(), acts);

        Tap();

        EXPECT_EQ(_machine->CurrentState(), test.after);
        EXPECT_EQ(_speed->IsBoosted(), test.hurried);
        EXPECT_FLOAT_EQ(_speed->BoostCoefficient(), test.hurried ? 5.0f : 1.0f);
    }
}

TEST_F(UIBoosterEventHandlerTest, LaterTapsKeepTheSpeedUpAppliedOnce) {
    ReachState(EBoosterState::IDLE);

    // The first tap opens the package and the other three arrive in START_OPENING, where a tap
    // hurries.
    for (int i = 0; i < 4; ++i) {
        Tap();
    }

    EXPECT_EQ(_machine->CurrentState(), EBoosterState::START_OPENING);
    EXPECT_EQ(_factors, std::vector<float>{5.0f}) << "one speed change for three hurrying taps";
    EXPECT_FLOAT_EQ(_speed->BoostCoefficient(), 5.0f);
}

TEST_F(UIBoosterEventHandlerTest, TwoClosesCompleteTheShowingOnce) {
    for (EBoosterState state : {EBoosterState::SHOWING, EBoosterState::IDLE, EBoosterState::FINISHED}) {
        SCOPED_TRACE(std::string(ToString(state)));
        SetUpCase(state);
        // The capture starts after the walk to the state, so it holds only what the two closes
        // log.
        testing_support::LogCapture log;

        Close();
        Close();

        EXPECT_EQ(_changes, std::vector<EBoosterState>{EBoosterState::CLOSE});
        // The state machine logs an error when asked for the state it is already in, so a second
        // close that got as far as ChangeState would show up here.
        for (const auto& line : log.Lines()) {
            EXPECT_NE(line.level, platform::LogLevel::Error) << "the second close is not even an attempt: " << line.text;
        }
    }
}

TEST_F(UIBoosterEventHandlerTest, AChangeToTheCurrentStateIsLoggedAndRaisesNothing) {
    ReachState(EBoosterState::IDLE);
    testing_support::LogCapture log;

    _machine->ChangeState(EBoosterState::IDLE);

    EXPECT_TRUE(_changes.empty());
    // This has to be an ASSERT, because the next lines read the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("State IDLE is already active."), std::string::npos);
}

TEST_F(UIBoosterEventHandlerTest, VibrationsPlayOnlyAtNormalSpeed) {
    _vibrations->PlayOpenVibration();
    _vibrations->PlayShowCardsVibration();
    _handler->PackageHeartbeat();
    _vibrations->PlayHeartbeatVibration();
    // Four calls leave three records, so one of the four plays nothing by itself.
    ASSERT_EQ(_haptics.Records().size(), 3u);
    EXPECT_EQ(_haptics.Records()[0].preset, platform::HapticPreset::Warning);
    EXPECT_EQ(_haptics.Records()[1].preset, platform::HapticPreset::RigidImpact);
    EXPECT_EQ(_haptics.Records()[2].preset, platform::HapticPreset::RigidImpact);
    // Without this the three records above would hide whether the hurried calls stayed silent.
    _haptics.ClearRecords();

    // The speed is raised on the controller itself, with no tap and no state change, so the
    // silence below comes from the speed alone.
    _speed->Boost(_settings.TimeBoost());
    _vibrations->PlayOpenVibration();
    _vibrations->PlayShowCardsVibration();
    _vibrations->PlayHeartbeatVibration();

    EXPECT_FALSE(_vibrations->IsNormalAnimationSpeed());
    EXPECT_TRUE(_haptics.Records().empty());
}

TEST_F(UIBoosterEventHandlerTest, TheSpeedControllerPlaysItsAnimatorsAtTheFactorUntilReset) {
    // Both animators are built from nullptr; the test reads nothing from them but their speed.
    platform::Animator first(nullptr);
    platform::Animator second(nullptr);
    _speed->Add(first);
    _speed->Boost(5.0f);
    // Added after the boost, so Add itself has to pass on the current factor.
    _speed->Add(second);

    EXPECT_FLOAT_EQ(first.Speed(), 5.0f);
    EXPECT_FLOAT_EQ(second.Speed(), 5.0f) << "an animator added while hurried plays hurried";

    // Removing an animator does not restore its speed: the second stays at 5 while Reset brings
    // the first back to 1.
    _speed->Remove(second);
    _speed->Reset();

    EXPECT_FALSE(_speed->IsBoosted());
    EXPECT_FLOAT_EQ(first.Speed(), 1.0f);
    EXPECT_FLOAT_EQ(second.Speed(), 5.0f) << "a removed animator is left alone";
    // Boost and Reset each announce one change; adding or removing an animator announces none.
    EXPECT_EQ(_factors, (std::vector<float>{5.0f, 1.0f}));
}

}  // namespace
}  // namespace brevok::Boosters
