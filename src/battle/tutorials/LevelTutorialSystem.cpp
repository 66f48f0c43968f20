/*
 * Drives a stage's tutorial from events: a level load stores its data, the battle's start launches
 * a coroutine that waits and then activates step 0, and from there building events move the steps
 * on. _isCurrentStepFinished tells an open step from one whose send is made but whose target is
 * not yet captured. A capture by the player activates the next step or ends the tutorial, while
 * Tick notices a send that ended without one and opens the step again. The input predicates read
 * the same flag and step index. Setup has to come before Activate, because the start routine reads
 * the tutorial data without checking it.
 */
#include "battle/tutorials/LevelTutorialSystem.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/tutorials/ILevelTutorialPopup.h"
#include "battle/tutorials/LevelTutorialsAnalytics.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

LevelTutorialSystem::LevelTutorialSystem(
    ILevelTutorialPopupSpawner* popupSpawner, ILevelController& levelController,
    GameplayStateController& gameplayStateController, platform::Clock& clock, BattleClock& battleClock,
    BuildingsEventsBus& buildingsEvents, LevelTutorialsAnalytics& analytics,
    FightersWaveSpawner& fightersWaveSpawner, FightersSpawner& fightersSpawner)
    : _popupSpawner(popupSpawner),
      _levelController(levelController),
      _gameplayStateController(gameplayStateController),
      _clock(clock),
      _battleClock(battleClock),
      _buildingsEvents(buildingsEvents),
      _analytics(analytics),
      _fightersWaveSpawner(fightersWaveSpawner),
      _fightersSpawner(fightersSpawner) {}

LevelTutorialSystem::~LevelTutorialSystem() = default;

void LevelTutorialSystem::Initialize() {
    _levelLoaded = _levelController.LevelLoaded.Subscribe([this](LevelInfo& level) { OnLevelLoaded(level); });
    _gameStarted = _gameplayStateController.GameStarted.Subscribe([this] {
        if (_isCurrentLevelSetupForTutorial) {
            Activate();
        }
    });
    _gameStopped =
        _gameplayStateController.GameStopped.Subscribe([this](StopType) { FinishTutorial(false); });
    // The stage's buildings go with the level: nothing may point at them afterwards.
    _levelUnloaded = _levelController.LevelUnloaded.Subscribe([this](const std::string&, LevelInfo&) {
        // The start routine reads _tutorialData once its delay is over, so a pending one has to be
        // cancelled along with clearing the pointer.
        FinishTutorial(false);
        _isCurrentLevelSetupForTutorial = false;
        _tutorialData = nullptr;
    });
}

// Polls while _stepSendSource is set, that is after a send has finished a step. The wave spawner
// and the fighters are both asked: a send still being released may have no fighter in play at that
// moment, and fighters may still be walking after the release has ended.
void LevelTutorialSystem::Tick() {
    if (_stepSendSource == nullptr) {
        return;
    }
    const LevelTutorialStepData* step = CurrentStep();
    // With the tutorial over or the step open there is no send to watch; dropping the source lets
    // later ticks return at the first check.
    if (!_isActivated || !_isCurrentStepFinished || step == nullptr) {
        _stepSendSource = nullptr;
        return;
    }
    // Checked here rather than on a fighter's landing: by now the landing's capture, if any, has
    // moved the tutorial on.
    if (step->Target->Owner() == app::PlayerType::Player ||
        _fightersWaveSpawner.IsSending(*_stepSendSource) ||
        HasFightersOnTheWay(*_stepSendSource, *step->Target)) {
        return;
    }
    ReopenCurrentStep();
}

void LevelTutorialSystem::Dispose() {
    _levelController.LevelLoaded.Unsubscribe(_levelLoaded);
    _levelController.LevelUnloaded.Unsubscribe(_levelUnloaded);
    _gameplayStateController.GameStarted.Unsubscribe(_gameStarted);
    _gameplayStateController.GameStopped.Unsubscribe(_gameStopped);
    _levelLoaded = _levelUnloaded = _gameStarted = _gameStopped = 0;
    // Done directly rather than through FinishTutorial, which returns early when no tutorial runs
    // and would finish the popup with true instead of false.
    StopStartRoutine();
    UnsubscribeStep();
    _isActivated = false;
    if (ILevelTutorialPopup* popup = ExistingPopup()) {
        popup->Finish(false);
    }
    _uiLevelTutorialPopup = nullptr;
}

void LevelTutorialSystem::OnLevelLoaded(LevelInfo& level) {
    // Cleared first, so that a level whose stage carries no tutorial data does not activate
    // anything when its battle starts.
    _isCurrentLevelSetupForTutorial = false;
    // The stage's tutorial is handed over as the template starts, right after its load.
    if (Stage* stage = level.CurrentStage()) {
        if (const LevelTutorialData* data = stage->TutorialData()) {
            Setup(data->TutorialId, *data);
        }
    }
}

// Keeps a pointer to data, not a copy; the id is copied. Nothing runs yet: the flag set here is
// what lets the next GameStarted call Activate.
void LevelTutorialSystem::Setup(const std::string& tutorialId, const LevelTutorialData& data) {
    _tutorialId = tutorialId;
    _tutorialData = &data;
    _isCurrentLevelSetupForTutorial = true;
    for (Building* building : data.BuildingsToHideBeforeTutorial) {
        building->SetActiveState(false);
    }
    for (Building* building : data.BuildingsToHideBeforeTutorial) {
        building->SetLockedActiveState(true);
    }
}

void LevelTutorialSystem::Activate() {
    StopStartRoutine();
    _isActivated = true;
    // Counts as finished although no step has begun: CouldBeSelected then refuses every building
    // until ActivateStep opens step 0.
    _isCurrentStepFinished = true;
    _tutorialTime = _clock.Time();
    _activateRoutine = std::make_unique<platform::CancellationTokenSource>();
    StartRoutine(_activateRoutine->Token()).Forget();
}

// Both waits throw when the token is cancelled, and the catch ends the routine there, so a
// tutorial stopped during its delay never shows the popup or opens a step. The start event goes
// out before the delay, so it is sent even if the battle stops while waiting.
platform::Task<void> LevelTutorialSystem::StartRoutine(platform::CancellationToken token) {
    try {
        co_await platform::NextFrame(token);
        TrackTutorialStart();
        co_await _battleClock.Delay(_tutorialData->DelayBeforeStart, token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    // Unlocked before step 0 is activated, since that step may itself show or hide these
    // buildings.
    for (Building* building : _tutorialData->BuildingsToHideBeforeTutorial) {
        building->SetLockedActiveState(false);
    }
    if (ILevelTutorialPopup* popup = GetPopup()) {
        popup->Activate();
    }
    ActivateStep(0);
}

ILevelTutorialPopup* LevelTutorialSystem::GetPopup() {
    // _popupLife expires when the popup is destroyed, which the raw pointer cannot tell.
    // SpawnPopup fills it in, and the pointer is handed out only while it holds; with no spawner
    // the result is null and callers skip the popup.
    if ((_uiLevelTutorialPopup == nullptr || _popupLife.expired()) && _popupSpawner != nullptr) {
        _uiLevelTutorialPopup = _popupSpawner->SpawnPopup(_popupLife);
    }
    return _popupLife.expired() ? nullptr : _uiLevelTutorialPopup;
}

ILevelTutorialPopup* LevelTutorialSystem::ExistingPopup() const {
    return _popupLife.expired() ? nullptr : _uiLevelTutorialPopup;
}

void LevelTutorialSystem::ActivateStep(int index) {
    _currentStepIndex = index;
    _isCurrentStepFinished = false;
    _isCurrentStepFinishTracked = false;
    _stepSendSource = nullptr;
    // at() throws std::out_of_range for a bad index, so a tutorial needs at least one step for the
    // start routine's ActivateStep(0).
    const LevelTutorialStepData& step = _tutorialData->TutorialSteps.at(static_cast<std::size_t>(index));
    SubscribeStep(step);
    // Hiding comes before showing: a building named in both lists ends up active.
    for (Building* building : step.BuildingsToHideBeforeTutorial) {
        building->SetActiveState(false);
    }
    for (Building* building : step.BuildingsToShowBeforeTutorial) {
        building->SetActiveState(true);
    }
    if (ILevelTutorialPopup* popup = GetPopup()) {
        popup->ActivateStep(step);
    }
    platform::Log::Info(
        "LevelTutorialSystem", "ActivateStep",
        _tutorialId + " step " + std::to_string(index + 1) + " of " + std::to_string(GetStepsCount()));
    // The first step has no earlier step event to count from, hence -1. Later steps report the
    // time since the previous step's finish event: finished at 12.4 s and started at 15.9 s gives
    // 3.
    const int time = index == 0 ? -1 : TakeStepTime();
    _tutorialStepTime = _clock.Time();
    _analytics.TrackStepStart(_tutorialId, index, time);
}

// Attaches up to three handlers, depending on what the step asks for. Each looks up CurrentStep()
// again when it fires instead of holding on to the step reference. Without required sources there
// is no send handler, so such a step finishes at the capture itself.
void LevelTutorialSystem::SubscribeStep(const LevelTutorialStepData& step) {
    UnsubscribeStep();
    _stepFirstSource = step.Source.empty() ? nullptr : step.Source.front();
    _stepTarget = step.Target;
    if (step.IsNecessaryToUseSources && _stepFirstSource != nullptr) {
        _fightersSent =
            _buildingsEvents.FightersSent.Subscribe([this](Building& source, Building& target, int) {
                const LevelTutorialStepData* current = CurrentStep();
                if (_isCurrentStepFinished || current == nullptr || !current->IsNecessaryToUseSources ||
                    current->Source.empty()) {
                    return;
                }
                // Only the first source's send to the target finishes the step; sends from its
                // other sources pass without effect. Remembering the source starts the watch in
                // Tick.
                if (&source == current->Source.front() && &target == current->Target) {
                    FinishCurrentStep();
                    _stepSendSource = &source;
                }
            });
    }
    if (step.IsShowHandTutorial && _stepFirstSource != nullptr) {
        _selectedStateChanged =
            _stepFirstSource->SelectedStateChanged.Subscribe([this](Building& building, bool selected) {
                const LevelTutorialStepData* current = CurrentStep();
                if (_isCurrentStepFinished || current == nullptr || current->Source.empty() ||
                    &building != current->Source.front()) {
                    return;
                }
                // While the first source is selected the player is already making the move, so the
                // popup's step is paused; deselecting it resumes the step.
                if (selected) {
                    PauseCurrentStep();
                } else {
                    ResumeCurrentStep();
                }
            });
    }
    if (_stepTarget != nullptr) {
        _ownerChanged = _stepTarget->OwnerChanged.Subscribe(
            [this](Building& building, app::PlayerType newOwner, app::PlayerType) {
                const LevelTutorialStepData* current = CurrentStep();
                if (current == nullptr || &building != current->Target ||
                    newOwner != app::PlayerType::Player) {
                    return;
                }
                // The step is still open here if the target fell without the awaited send.
                // Finishing it first keeps its finish event ahead of the next step's start event.
                if (!_isCurrentStepFinished) {
                    FinishCurrentStep();
                }
                ActivateNextStep();
            });
    }
}

// Works from the saved building pointers rather than CurrentStep(), so the handlers come off the
// buildings they were put on even if the index or data has changed. Clearing _stepSendSource also
// ends the watch in Tick.
void LevelTutorialSystem::UnsubscribeStep() {
    _buildingsEvents.FightersSent.Unsubscribe(_fightersSent);
    if (_stepFirstSource != nullptr) {
        _stepFirstSource->SelectedStateChanged.Unsubscribe(_selectedStateChanged);
    }
    if (_stepTarget != nullptr) {
        _stepTarget->OwnerChanged.Unsubscribe(_ownerChanged);
    }
    _fightersSent = _selectedStateChanged = _ownerChanged = 0;
    _stepFirstSource = _stepTarget = nullptr;
    _stepSendSource = nullptr;
}

void LevelTutorialSystem::FinishCurrentStep() {
    _isCurrentStepFinished = true;
    platform::Log::Info("LevelTutorialSystem", "FinishCurrentStep",
                        _tutorialId + " step " + std::to_string(_currentStepIndex + 1) + " done");
    if (ILevelTutorialPopup* popup = ExistingPopup(); popup != nullptr && CurrentStep() != nullptr) {
        popup->FinishStep(*CurrentStep(), false);
    }
    // TakeStepTime is called only for the first finish, so a repeat leaves the time mark alone.
    // With a finish at 10 s, a reopening, a second finish at 14 s and the capture at 16 s, the
    // next step's start reports 6.
    if (!_isCurrentStepFinishTracked) {
        _isCurrentStepFinishTracked = true;
        _analytics.TrackStepFinish(_tutorialId, _currentStepIndex, TakeStepTime());
    }
}

// Does not go through ActivateStep: subscriptions, index, time mark and the tracked flag all stay,
// so the step can finish again without a second start or finish event.
void LevelTutorialSystem::ReopenCurrentStep() {
    _stepSendSource = nullptr;
    _isCurrentStepFinished = false;
    platform::Log::Info("LevelTutorialSystem", "ReopenCurrentStep",
                        _tutorialId + " step " + std::to_string(_currentStepIndex + 1) +
                            " again: the send did not take the target");
    // The popup starts the step over, so the hand shows the move again.
    if (ILevelTutorialPopup* popup = ExistingPopup(); popup != nullptr && CurrentStep() != nullptr) {
        popup->ActivateStep(*CurrentStep());
    }
}

// Matches on the source and target pair, not on one particular send, so fighters of an earlier
// send along the same way count too.
bool LevelTutorialSystem::HasFightersOnTheWay(const Building& source, const Building& target) const {
    for (Fighter* fighter : _fightersSpawner.Store().Column<FighterColumn::TheFighter>()) {
        const FighterSpawnInfo* info =
            fighter != nullptr ? _fightersSpawner.FindSpawnInfo(*fighter) : nullptr;
        if (info != nullptr && info->Spawner == &source && info->Target == &target) {
            return true;
        }
    }
    return false;
}

void LevelTutorialSystem::ActivateNextStep() {
    UnsubscribeStep();
    // With three steps, index 2 gives 2 + 1 == 3 and ends the tutorial; indexes 0 and 1 go on to
    // the next step.
    if (_currentStepIndex + 1 == GetStepsCount()) {
        FinishTutorial(true);
        return;
    }
    ActivateStep(_currentStepIndex + 1);
}

void LevelTutorialSystem::FinishTutorial(bool completed) {
    // A battle stop and the level's unload can both lead here; the second call finds the flag down
    // and returns, so the popup is not finished twice.
    if (!_isActivated) {
        return;
    }
    StopStartRoutine();
    if (ILevelTutorialPopup* popup = ExistingPopup()) {
        popup->Finish(true);
    }
    _isActivated = false;
    UnsubscribeStep();
    // The popup is finished the same way in both cases; completed decides only whether the finish
    // event is sent.
    if (completed) {
        TrackTutorialFinish();
    }
}

void LevelTutorialSystem::StopStartRoutine() {
    if (_activateRoutine) {
        _activateRoutine->Cancel();
        _activateRoutine.reset();
    }
}

int LevelTutorialSystem::TakeStepTime() {
    const double now = _clock.Time();
    // The cast drops the fraction: 3.9 s counts as 3.
    const int seconds = static_cast<int>(now - _tutorialStepTime);
    _tutorialStepTime = now;
    return seconds;
}

// Null without data or with an index outside the steps. It does not look at _isActivated, so a
// step can still be returned after the tutorial has ended.
const LevelTutorialStepData* LevelTutorialSystem::CurrentStep() const {
    if (_tutorialData == nullptr || _currentStepIndex < 0 ||
        _currentStepIndex >= static_cast<int>(_tutorialData->TutorialSteps.size())) {
        return nullptr;
    }
    return &_tutorialData->TutorialSteps[static_cast<std::size_t>(_currentStepIndex)];
}

bool LevelTutorialSystem::CouldBeSource(const Building& building, bool onlyAsFirst) const {
    const LevelTutorialStepData* step = CurrentStep();
    if (step == nullptr || !step->IsNecessaryToUseSources) {
        return true;
    }
    // For a step with sources A and B, B passes when onlyAsFirst is false and fails when it is
    // true.
    if (onlyAsFirst) {
        return !step->Source.empty() && step->Source.front() == &building;
    }
    return std::find(step->Source.begin(), step->Source.end(), &building) != step->Source.end();
}

bool LevelTutorialSystem::CouldBeSource(std::span<Building* const> buildings) const {
    const LevelTutorialStepData* step = CurrentStep();
    if (step == nullptr || !step->IsNecessaryToUseSources) {
        return true;
    }
    // Equal sizes plus every step source being found make an exact match, provided the step lists
    // no source twice. For sources A and B, the selection B, A passes, A alone fails on size, and
    // A, C fails because B is missing.
    if (buildings.size() != step->Source.size()) {
        return false;
    }
    for (Building* source : step->Source) {
        if (std::find(buildings.begin(), buildings.end(), source) == buildings.end()) {
            return false;
        }
    }
    return true;
}

bool LevelTutorialSystem::CouldBeTarget(const Building& building) const {
    const LevelTutorialStepData* step = CurrentStep();
    if (step == nullptr || !step->IsNecessaryToUseTarget) {
        return true;
    }
    return step->Target == &building;
}

bool LevelTutorialSystem::CouldBeSelected(const Building& building) const {
    if (!_isActivated) {
        return true;
    }
    // Between a step's finish and the next step nothing can be selected, which keeps the player
    // from sending again while the outcome is open.
    if (_isCurrentStepFinished) {
        return false;
    }
    return CouldBeSource(building, false) || CouldBeTarget(building);
}

int LevelTutorialSystem::GetStepsCount() const {
    return _tutorialData != nullptr ? static_cast<int>(_tutorialData->TutorialSteps.size()) : 0;
}

void LevelTutorialSystem::PauseCurrentStep() {
    if (ILevelTutorialPopup* popup = ExistingPopup()) {
        popup->PauseStep();
    }
}

void LevelTutorialSystem::ResumeCurrentStep() {
    if (ILevelTutorialPopup* popup = ExistingPopup()) {
        popup->ResumeStep();
    }
}

void LevelTutorialSystem::TrackTutorialStart() {
    _analytics.TrackTutorialStart(_tutorialId);
}

void LevelTutorialSystem::TrackTutorialFinish() {
    // Counted from Activate, so the delay before the first step is included.
    _analytics.TrackTutorialFinish(_tutorialId, static_cast<int>(_clock.Time() - _tutorialTime));
}

}  // namespace brevok::Gameplays
