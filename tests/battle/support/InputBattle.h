// A battle with the real fighter services and the battle's touch input, send-half toggle and level
// tutorial bound as the game binds them; the screen is the draw queue's camera, fingers are pushed
// through the input system, haptic ticks and "level_action" events are recorded.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/gameplay/GameplaySoundsController.h"
#include "battle/input/BattleInputInstaller.h"
#include "battle/input/InputManager.h"
#include "battle/partial_move/PartialMoveGameplayModuleInstaller.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/FighterBattle.h"
#include "battle/tutorials/ILevelTutorialPopup.h"
#include "battle/tutorials/LevelTutorialAssetInstaller.h"
#include "platform/core/Clock.h"
#include "platform/haptics/IHapticsDevice.h"
#include "platform/input/InputSystem.h"
#include "platform/render/DrawQueue.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/LevelActionAnalytics.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"
#include "services/vibrations/IVibrationsWrapper.h"
#include "services/vibrations/VibrationsConfig.h"
#include "services/vibrations/VibrationsController.h"
#include "services/vibrations/VibrationsData.h"

namespace battle_testing {

// Answers that vibration and haptics are both supported, and keeps the haptic ids in the order
// they came. Continuous vibration leaves no record.
class RecordingVibrations final : public Dravik::Vibrations::IVibrationsWrapper {
public:
    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool IsHapticsSupported() const override { return true; }
    void Haptic(Dravik::Vibrations::EVibrationId id) override { played.push_back(id); }
    void Continuous(float, float, float) override {}
    void StopContinuous() override {}

    std::vector<Dravik::Vibrations::EVibrationId> played;
};

// The popup as a list of the calls it got.
class RecordingTutorialPopup final : public brevok::Gameplays::ILevelTutorialPopup {
public:
    void Activate() override { calls.push_back("Activate"); }
    // The step data is dropped, so tests compare the order of calls, not which step was meant.
    void ActivateStep(const brevok::Gameplays::LevelTutorialStepData&) override {
        calls.push_back("ActivateStep");
    }
    // The flag becomes part of the text: hideTeacher true records "FinishStep hide", false records
    // plain "FinishStep".
    void FinishStep(const brevok::Gameplays::LevelTutorialStepData&, bool hideTeacher) override {
        calls.push_back(hideTeacher ? "FinishStep hide" : "FinishStep");
    }
    void PauseStep() override { calls.push_back("PauseStep"); }
    void ResumeStep() override { calls.push_back("ResumeStep"); }
    void Finish(bool animated) override { calls.push_back(animated ? "Finish animated" : "Finish"); }

    std::vector<std::string> calls;
};

// Hands out the same popup on each spawn, so calls pile up in one list across spawns; spawned
// tells how many times it was asked for.
class RecordingPopupSpawner final : public brevok::Gameplays::ILevelTutorialPopupSpawner {
public:
    brevok::Gameplays::ILevelTutorialPopup* SpawnPopup(std::weak_ptr<const void>& life) override {
        ++spawned;
        // The caller's weak handle follows alive, not the popup itself. A test that resets alive
        // makes the handle expire, provided nobody holds a lock on it, while the popup and its
        // recorded calls remain readable.
        life = alive;
        return &popup;
    }

    RecordingTutorialPopup popup;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    int spawned = 0;
};

// The order of the members matters: wrappers holds the address of analyticsBackEnd, dispatcher is
// built from wrappers and revenueClock, and analytic from wrappers, common and dispatcher. Each
// must be declared after what it is built from. A copy of the struct would still point at the
// first one's back end.
struct InputBattleDevices {
    RecordingVibrations haptics;
    platform::InputSystem input;
    platform::DrawQueue draw;
    Dravik::Vibrations::VibrationsConfig vibrationsConfig;
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper analyticsBackEnd{
        Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS};
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> wrappers{&analyticsBackEnd};
    Dravik::Analytics::CommonEventsDataController common;
    platform::Clock revenueClock;
    Dravik::Analytics::IapRevenueDispatcher dispatcher{wrappers, {}, revenueClock};
    Dravik::Analytics::Analytic analytic{wrappers, common, dispatcher};
    RecordingPopupSpawner popups;
};

// Puts input, analytics and tutorial bindings on top of FighterBattle. Call Play on Battle before
// using anything that takes a building index, since the level doesn't exist until then.
class InputBattle {
public:
    // The lambda runs inside Battle's constructor, before the container starts. It can use
    // Devices, which is already built, but must not touch Battle. Visual stacking is off.
    explicit InputBattle(const std::function<void(platform::di::Container&)>& bind = {})
        : Battle(false, [this, bind](platform::di::Container& container) {
              using namespace brevok::Gameplays;
              container.BindInstance(Devices.input);
              container.BindInstance(Devices.draw);
              container.BindInstance(Devices.vibrationsConfig);
              container.Bind<Dravik::Vibrations::VibrationsData>()
                  .FromFactory([](platform::di::Container& c) {
                      // The settings store is resolved from the container when the factory runs,
                      // not while the bindings are being made.
                      return std::make_unique<Dravik::Vibrations::VibrationsData>(
                          c.Resolve<platform::ISettingsStore>(), true);
                  })
                  .AsSingle();
              container.Bind<Dravik::Vibrations::IVibrationsWrapper>().FromInstance(Devices.haptics);
              container.BindInterfacesAndSelfTo<Dravik::Vibrations::VibrationsController>().AsSingle();
              container.Bind<Dravik::Analytics::Analytic>().FromInstance(Devices.analytic);
              container.Bind<Dravik::Analytics::LevelActionAnalytics>().AsSingle();
              container.Bind<ILevelTutorialPopupSpawner>().FromInstance(Devices.popups);
              container.BindInterfacesTo<LevelTimer>().AsSingle();
              PartialMoveGameplayModuleInstaller().InstallBindings(container);
              LevelTutorialAssetInstaller().InstallBindings(container);
              BattleInputInstaller().InstallBindings(container);
              // The caller's bindings come after all those above and still before the start; an
              // empty function is skipped.
              if (bind) {
                  bind(container);
              }
          }) {
        // The loop belongs to the battle's context, so the input can be attached only once Battle
        // is built.
        _inputAttachment = Devices.input.Attach(Battle.Context.Test().Stepper().Loop());
        // A view of the row of test buildings (6 units apart on the x axis).
        Devices.draw.MainCamera().SetScreenSize({540.0f, 960.0f});
        Devices.draw.MainCamera().SetOrthographicSize(20.0f);
        // With the default spacing the buildings stand at x = 0, 6 and 12, so a row of three is
        // centred on its middle one.
        Devices.draw.MainCamera().SetPosition({6.0f, 0.0f});
    }

    brevok::Gameplays::InputManager& Input() {
        return Battle.Context.Resolve<brevok::Gameplays::InputManager>();
    }
    // Uses the camera as it is now; a screen point taken before the camera moves no longer matches
    // its world point.
    glm::vec2 ScreenOf(glm::vec2 world) { return Devices.draw.MainCamera().WorldToScreen(world); }
    // Indexes count from 0 while names count from 1: building 0 is "b1".
    glm::vec2 ScreenOf(int building) { return ScreenOf(Battle.At(building).Position2D()); }

    // Down, Move and Up take world points, and Push turns them into screen points. Different
    // finger numbers let a test hold several touches at once.
    void Down(glm::vec2 world, int finger = 0) { Push(platform::InputEventKind::Down, world, finger); }
    void Move(glm::vec2 world, int finger = 0) { Push(platform::InputEventKind::Move, world, finger); }
    void Up(glm::vec2 world, int finger = 0) { Push(platform::InputEventKind::Up, world, finger); }
    // A world point to give to Down, Move or Up. With the default spacing, At(1, {0, 1}) is (6,
    // 1), just beside the centre of "b2".
    glm::vec2 At(int building, glm::vec2 offset = {0.0f, 0.0f}) {
        return Battle.At(building).Position2D() + offset;
    }
    void Step(int frames = 1) { Battle.Context.Step(frames); }
    // Moves the finger to world and holds it there for seconds.
    void RestAt(glm::vec2 world, float seconds) {
        // Moves finger 0, so that is the finger to put down first.
        Move(world);
        Step(1);
        // These frames come on top of the one for the move. For 0.09 seconds, t runs from 0 to
        // 5/60, which gives 6 frames here and 7 in all; for 0 seconds just the move's frame runs.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            Step(1);
        }
    }

    // The "level_action" events' "id" parameters in order.
    std::vector<std::string> LevelActions() const {
        std::vector<std::string> ids;
        for (const auto& event : Devices.analyticsBackEnd.Named("level_action")) {
            ids.push_back(event.parameters.at("id"));
        }
        return ids;
    }

    // Must stay declared before Battle: the bindings made during Battle's construction use these
    // objects, and on destruction Battle unloads its level and goes first, while they still exist.
    InputBattleDevices Devices;
    FighterBattle Battle;

private:
    // The world point is converted at the moment of the push, so set the camera before sending
    // touches.
    void Push(platform::InputEventKind kind, glm::vec2 world, int finger) {
        Devices.input.Push({kind, finger, ScreenOf(world)});
    }

    platform::LoopCallbackId _inputAttachment = 0;
};

}  // namespace battle_testing
