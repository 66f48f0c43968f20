// Plays the scripted tutorial a level's stage carries (LevelTutorialData): at the battle's start it
// waits the tutorial's delay, shows the tutorial popup and runs the steps in order. A step names
// the sources the player must send from and the target to capture; it is done when the first source
// sends to the target (when sources are required) and over when the player owns the target, and
// the next step follows. A send that finished a step but did not take its target (its fighters have
// all landed or died and the target is not the player's) opens the step again, so the player can
// send once more; the first finish is the one analytics hears of. While it runs, the battle input asks the
// predicates below, so only the step's moves are possible. Nothing is saved: every battle on the stage runs
// it again. A stop of the battle ends it, unfinished. Progress goes to analytics as "level_action" events.
// Main thread only; lives as long as the battle container.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "app/types/PlayerType.h"
#include "battle/levels/LevelTutorialData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}

namespace brevok::Gameplays {

class BattleClock;
class Building;
class BuildingsEventsBus;
class FightersSpawner;
class FightersWaveSpawner;
class GameplayStateController;
class ILevelController;
class ILevelTutorialPopup;
class ILevelTutorialPopupSpawner;
class LevelInfo;
class LevelTutorialsAnalytics;

class LevelTutorialSystem final : public platform::di::IInitializable,
                                  public platform::di::ITickable,
                                  public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<ILevelTutorialPopupSpawner*, ILevelController&, GameplayStateController&,
                             platform::Clock&, BattleClock&, BuildingsEventsBus&, LevelTutorialsAnalytics&,
                             FightersWaveSpawner&, FightersSpawner&>;
    // The spawner may be null (no popup is shown; the steps still run).
    LevelTutorialSystem(ILevelTutorialPopupSpawner* popupSpawner, ILevelController& levelController,
                        GameplayStateController& gameplayStateController, platform::Clock& clock,
                        BattleClock& battleClock, BuildingsEventsBus& buildingsEvents,
                        LevelTutorialsAnalytics& analytics, FightersWaveSpawner& fightersWaveSpawner,
                        FightersSpawner& fightersSpawner);
    ~LevelTutorialSystem() override;
    LevelTutorialSystem(const LevelTutorialSystem&) = delete;
    LevelTutorialSystem& operator=(const LevelTutorialSystem&) = delete;

    void Initialize() override;
    // While a step's send is on its way: opens the step again once the send is over without the
    // target having become the player's.
    void Tick() override;
    void Dispose() override;

    // A tutorial runs, from the battle's start until its last capture or the battle's stop.
    [[nodiscard]] bool IsActivated() const { return _isActivated; }
    void SetActivated(bool isActivated) { _isActivated = isActivated; }
    // Takes over a stage's tutorial: its buildings to hide go inactive and are locked so until the
    // start delay ends. data must outlive the tutorial (it is the stage's).
    void Setup(const std::string& tutorialId, const LevelTutorialData& data);

    // Input predicates, for the current step; meaningful only while IsActivated.
    [[nodiscard]] bool CouldBeSelected(const Building& building) const;
    [[nodiscard]] bool CouldBeSource(const Building& building, bool onlyAsFirst) const;
    // The whole selection: exactly the step's sources, in any order.
    [[nodiscard]] bool CouldBeSource(std::span<Building* const> buildings) const;
    [[nodiscard]] bool CouldBeTarget(const Building& building) const;

    [[nodiscard]] int GetStepsCount() const;
    [[nodiscard]] bool IsLastStep(int index) const { return index + 1 == GetStepsCount(); }
    [[nodiscard]] int CurrentStepIndex() const { return _currentStepIndex; }
    [[nodiscard]] bool IsCurrentStepFinished() const { return _isCurrentStepFinished; }
    void PauseCurrentStep();
    void ResumeCurrentStep();
    void TrackTutorialStart();
    void TrackTutorialFinish();

private:
    void OnLevelLoaded(LevelInfo& level);
    void Activate();
    platform::Task<void> StartRoutine(platform::CancellationToken token);
    // The popup, spawned when there is none (or it was destroyed).
    ILevelTutorialPopup* GetPopup();
    [[nodiscard]] ILevelTutorialPopup* ExistingPopup() const;
    void ActivateStep(int index);
    void SubscribeStep(const LevelTutorialStepData& step);
    void UnsubscribeStep();
    void FinishCurrentStep();
    void ReopenCurrentStep();
    // A fighter sent from source to target is still in play.
    [[nodiscard]] bool HasFightersOnTheWay(const Building& source, const Building& target) const;
    void ActivateNextStep();
    void FinishTutorial(bool completed);
    void StopStartRoutine();
    // Whole scaled seconds since the last step event, which it becomes.
    int TakeStepTime();
    [[nodiscard]] const LevelTutorialStepData* CurrentStep() const;

    ILevelTutorialPopupSpawner* _popupSpawner = nullptr;
    ILevelController& _levelController;
    GameplayStateController& _gameplayStateController;
    // The analytics' durations are app time; the wait before the first step is battle time.
    platform::Clock& _clock;
    BattleClock& _battleClock;
    BuildingsEventsBus& _buildingsEvents;
    LevelTutorialsAnalytics& _analytics;
    FightersWaveSpawner& _fightersWaveSpawner;
    FightersSpawner& _fightersSpawner;

    bool _isActivated = false;
    bool _isCurrentLevelSetupForTutorial = false;
    std::string _tutorialId;
    const LevelTutorialData* _tutorialData = nullptr;
    int _currentStepIndex = 0;
    bool _isCurrentStepFinished = true;
    // The current step's finish event went out: a reopened step does not send another.
    bool _isCurrentStepFinishTracked = false;
    // The source whose send finished the current step, while that send is on its way; else null.
    Building* _stepSendSource = nullptr;
    double _tutorialTime = 0.0;
    double _tutorialStepTime = 0.0;
    ILevelTutorialPopup* _uiLevelTutorialPopup = nullptr;
    std::weak_ptr<const void> _popupLife;
    std::unique_ptr<platform::CancellationTokenSource> _activateRoutine;

    // The current step's subscriptions.
    Building* _stepFirstSource = nullptr;
    Building* _stepTarget = nullptr;
    platform::SubscriptionId _fightersSent = 0;
    platform::SubscriptionId _selectedStateChanged = 0;
    platform::SubscriptionId _ownerChanged = 0;

    platform::SubscriptionId _levelLoaded = 0;
    platform::SubscriptionId _levelUnloaded = 0;
    platform::SubscriptionId _gameStarted = 0;
    platform::SubscriptionId _gameStopped = 0;
};

}  // namespace brevok::Gameplays
