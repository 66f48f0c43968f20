/*
 * Puts a cancellable wait between the start of a battle and the start of the tutorial. The game
 * start event calls the base's TryStart, and the StartTutorial override launches a coroutine that
 * calls the base version once the cooldown has run out. The cancellation source stands for that
 * wait: it exists while the wait runs, and a stop, a disposal, destruction or a newer start
 * cancels it.
 */
#include "abilities/leader/tutorials/AbilityUseTutorialStarter.h"

#include "abilities/leader/AbilityAsyncUtils.h"
#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "battle/levels/LevelController.h"
#include "battle/modes/EGameMode.h"
#include "battle/state/GameplayStateController.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"

namespace brevok::App::Tutorials {

AbilityUseTutorialStarter::AbilityUseTutorialStarter(const AbilityUseTutorialStarterConfig& config,
                                                     Dravik::Tutorials::TutorialSystem& tutorialSystem,
                                                     Skills::ISkillsSkinsSource& skins,
                                                     Gameplays::GameplayStateController& gameplayStateController,
                                                     Abilities::AbilityCooldownTimer& abilityCooldownTimer,
                                                     Gameplays::LevelController& levelController)
    : BaseTutorialStarter(config, tutorialSystem),
      _skins(skins),
      _gameplayStateController(gameplayStateController),
      _abilityCooldownTimer(abilityCooldownTimer),
      _levelController(levelController) {}

// The coroutine uses this object's members, so the wait must be cancelled before they are
// destroyed; its cancelled paths return without touching them.
AbilityUseTutorialStarter::~AbilityUseTutorialStarter() { CancelWait(); }

void AbilityUseTutorialStarter::InternalInitialize() {
    BaseTutorialStarter::InternalInitialize();
    _subscriptions.Add(_gameplayStateController.GameStarted, [this] { OnGameStarted(); });
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](Gameplays::StopType) { CancelWait(); });
}

void AbilityUseTutorialStarter::InternalDispose() {
    // Unsubscribing comes first, so no game start can begin a new wait after the cancel below.
    _subscriptions.Clear();
    CancelWait();
    BaseTutorialStarter::InternalDispose();
}

bool AbilityUseTutorialStarter::ShouldStart() const {
    return IsEnabled() && _skins.GetSkinsDataByPlayer(app::PlayerType::Player).LeaderAbility.Ability != nullptr;
}

void AbilityUseTutorialStarter::OnGameStarted() {
    // Other game modes never reach the starter rules.
    if (_levelController.GameMode() != Gameplays::EGameMode::MAIN_SAGA) {
        return;
    }
    TryStart({}, nullptr);
}

void AbilityUseTutorialStarter::StartTutorial(const std::string& tutorialId, std::string_view,
                                              std::function<void(bool)> completed) {
    // Keeps a single wait: without this, an earlier one could also run to its end and start the
    // tutorial twice.
    CancelWait();
    _cancellationTokenSource = std::make_unique<platform::CancellationTokenSource>();
    WaitAndStartAsync(tutorialId, std::move(completed), _cancellationTokenSource->Token()).Forget();
}

void AbilityUseTutorialStarter::CancelWait() {
    // Does nothing when no wait is running, so the stop, dispose and destructor paths may each
    // call it.
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
}

// The id and the callback are taken by value because the coroutine outlives the call that started
// it.
platform::Task<void> AbilityUseTutorialStarter::WaitAndStartAsync(std::string tutorialId,
                                                                  std::function<void(bool)> completed,
                                                                  platform::CancellationToken token) {
    try {
        // Polls because the timer may not exist yet when the game starts. Cancellation arrives
        // here as an exception, while the delay below reports it by returning false.
        co_await platform::WaitUntil(
            [this] { return _abilityCooldownTimer.HasTimer(app::PlayerType::Player, false); }, token);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    }
    Abilities::TimerProgressModel progress;
    _abilityCooldownTimer.TryGetTimerProgress(app::PlayerType::Player, progress);
    // The time left is read once: with 8 s remaining the wait is 8 s of scaled time, and later
    // changes to the cooldown are not followed.
    if (!co_await Abilities::AbilityAsyncUtils::DelayScaledSeconds(progress.TimeLeft, token)) {
        co_return;
    }
    // Catches a cancel that arrives after the delay has completed but before this code resumes.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    // Released before the base start, so IsWaiting is already false while the tutorial starts and
    // a later CancelWait finds nothing to cancel.
    _cancellationTokenSource.reset();
    BaseTutorialStarter::StartTutorial(tutorialId, {}, std::move(completed));
}

}  // namespace brevok::App::Tutorials
