/*
 * Drives one bot from its opening through a repeating cycle of snapshot, search and command. Setup
 * comes first, then SetLevelInfo, then Run, which starts DecisionFlowAsync as a detached
 * coroutine. That flow shares its state with the control methods through plain members and one
 * cancellation source: Stop cancels the source, while Pause merely sets a flag the loop polls.
 * Commands from the scripted debut and from searches leave through the same RaiseCommandGenerated.
 */
#include "bots/logic/BaseBotLogic.h"

#include <string>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/levels/Stage.h"
#include "battle/state/BattleClock.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/configs/BotBehaviourConfig.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace brevok::Bots {

namespace {

// An owner beyond the name table is logged as its number instead of indexing past the end.
std::string NameOf(app::PlayerType owner) {
    const auto value = static_cast<std::size_t>(owner);
    return value < app::PlayerTypeExtensions::ALL_PLAYERS_NAMES.size()
               ? std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[value])
               : std::to_string(value);
}

}  // namespace

// The dispatcher's callbacks capture this, which stays valid because the class can be neither
// copied nor moved.
BaseBotLogic::BaseBotLogic(std::string typeName, BotsRandom& botsRandom, BotStateUtility& botStateUtility,
                           Gameplays::BuildingsEventsBus&, Gameplays::ForcesBalance& forcesBalance,
                           Gameplays::GameplayStateController& gameplayStateController,
                           platform::di::Container& instantiator, Gameplays::BattleClock& battleClock)
    : _botsRandom(botsRandom),
      _botStateUtility(botStateUtility),
      TYPE_NAME(std::move(typeName)),
      _battleClock(battleClock),
      _debutRuntimeSession(botsRandom, forcesBalance, gameplayStateController, instantiator),
      _debutDecisionDispatcher([this](const BotCommand& command) { RaiseDebutCommandGenerated(command); },
                               [this] { UpdateNextDecisionTime(); }) {}

// The detached flow may still be suspended here; cancelling makes it leave at its next token test,
// before it reads a member.
BaseBotLogic::~BaseBotLogic() {
    if (_decisionsCancellationTokenSource) {
        _decisionsCancellationTokenSource->Cancel();
    }
    _debutRuntimeSession.Stop();
}

std::string BaseBotLogic::OwnerName() const {
    return NameOf(_owner);
}

float BaseBotLogic::Now() const {
    // Counted from the battle's start, as the snapshot's building and group timestamps are: a float
    // of the app's whole running time would round with how long the start-up took, and a repeatable
    // battle would drift by a frame.
    return _battleClock.Time();
}

// Keeps the addresses only, so both configs must outlive the logic. Call it before SetLevelInfo,
// which takes the debut profile from the preset, and before Run, whose delays read both without a
// null check.
void BaseBotLogic::Setup(const BotBehaviourConfig& behaviourConfig, const BaseBotPreset& preset) {
    platform::Log::Info(TYPE_NAME, "Setup", "");
    _behaviourConfig = &behaviourConfig;
    _preset = &preset;
}

void BaseBotLogic::SetLevelInfo(app::PlayerType owner, const Gameplays::Stage& stage) {
    // Logged before the assignment, so the tag shows the previous owner and the message the new
    // one.
    platform::Log::Info(TYPE_NAME + "->" + OwnerName(), "SetLevelInfo", "owner='" + NameOf(owner) + "'");
    _owner = owner;
    _currentLevelBuildings.assign(stage.Buildings().begin(), stage.Buildings().end());
    _debutRuntimeSession.SetLevelInfo(owner, _currentLevelBuildings,
                                      _preset ? _preset->DebutProfile() : nullptr);
}

void BaseBotLogic::Run() {
    // Ends an earlier run and clears its flags, the pause included. It has to precede the
    // session's Start, since Stop stops the session as well.
    Stop();
    _debutRuntimeSession.Start();
    platform::Log::Info(TYPE_NAME + "->" + OwnerName(), "Run", "");
    if (_decisionsCancellationTokenSource) {
        _decisionsCancellationTokenSource->Cancel();
    }
    _isCalculationInProgress = false;
    _decisionsCancellationTokenSource.emplace();
    DecisionFlowAsync(_owner, _decisionsCancellationTokenSource->Token()).Forget();
}

void BaseBotLogic::Stop() {
    platform::Log::Info(TYPE_NAME + "->" + OwnerName(), "Stop", "");
    _isReadyToReact = false;
    _isPaused = false;
    if (_decisionsCancellationTokenSource) {
        _decisionsCancellationTokenSource->Cancel();
        _decisionsCancellationTokenSource.reset();
    }
    _isCalculationInProgress = false;
    _debutRuntimeSession.Stop();
    _isCalculationInProgress = false;
}

// Holds back the next decision only: battle-time waits keep running, and a search already under
// way still raises its command.
void BaseBotLogic::Pause() {
    _isPaused = true;
    _debutRuntimeSession.Pause();
}

void BaseBotLogic::Resume() {
    _isPaused = false;
    _debutRuntimeSession.Resume();
}

// The weight is ignored here; it is passed for overrides that need the score.
void BaseBotLogic::RaiseCommandGenerated(float, const BotCommand& command) {
    platform::Log::Info(TYPE_NAME + "->" + OwnerName(), "RaiseCommandGenerated", ToString(command.Type));
    CommandGenerated.Invoke(command);
}

float BaseBotLogic::GetStartDelay() {
    return _botsRandom.NextFloat(_behaviourConfig->StartCalculationDelay());
}

float BaseBotLogic::GetFirstDecisionDelay() {
    return _botsRandom.NextFloat(_preset->WaitTimeBeforeFirstDecisions());
}

void BaseBotLogic::UpdateNextDecisionTime() {
    _nextCalculationDecisionTime = Now() + GetNextDecisionDelay();
}

platform::Task<bool> BaseBotLogic::DelayScaledSecondsAsync(float seconds, platform::CancellationToken token) {
    // Written as a negation so that NaN also returns at once. This path does not look at the
    // token, so callers test it themselves.
    if (!(seconds > 0.0f)) {
        co_return true;
    }
    try {
        co_await _battleClock.Delay(seconds, token);
    } catch (const platform::OperationCanceledError&) {
        co_return false;
    }
    co_return true;
}

// After every resume the token is tested before any member is read: a stopped (or destroyed) logic's
// flow only winds down.
platform::Task<bool> BaseBotLogic::WaitNextDecisionTimeAsync(platform::CancellationToken token) {
    while (true) {
        if (token.IsCancellationRequested()) {
            co_return false;
        }
        // The deadline is read afresh on each pass: if UpdateNextDecisionTime pushes it back
        // during the wait, the loop waits out the rest.
        const float now = Now();
        if (_nextCalculationDecisionTime <= now) {
            co_return true;
        }
        if (!co_await DelayScaledSecondsAsync(_nextCalculationDecisionTime - now, token)) {
            co_return false;
        }
        if (token.IsCancellationRequested()) {
            co_return false;
        }
        if (Now() >= _nextCalculationDecisionTime) {
            co_return true;
        }
    }
}

platform::Task<> BaseBotLogic::DecisionFlowAsync(app::PlayerType owner, platform::CancellationToken token) {
    if (_debutRuntimeSession.ShouldUseSimulation()) {
        // The two delays add up: a start delay of 1 s and a first-decision delay of 2 s put the
        // first search 3 s after Run at the earliest.
        if (!co_await DelayScaledSecondsAsync(GetStartDelay(), token) || token.IsCancellationRequested()) {
            co_return;
        }
        _nextCalculationDecisionTime = Now() + GetFirstDecisionDelay();
        if (!co_await WaitNextDecisionTimeAsync(token)) {
            co_return;
        }
    } else {
        EDebutRunResult result = EDebutRunResult::CANCELED;
        try {
            result = co_await _debutRuntimeSession.RunPhaseAsync(
                _debutDecisionDispatcher, [this] { return IsPaused(); }, token);
        } catch (const platform::OperationCanceledError&) {
            result = EDebutRunResult::CANCELED;
        }
        if (result == EDebutRunResult::CANCELED || token.IsCancellationRequested()) {
            co_return;
        }
        // Gives the bot one regular period between the end of its debut and its first search,
        // replacing any deadline the dispatcher set.
        _nextCalculationDecisionTime = Now() + GetNextDecisionDelay();
        if (!co_await WaitNextDecisionTimeAsync(token)) {
            co_return;
        }
    }
    // Set once the opening and its wait are over, so IsReadyToReact stays false throughout a
    // debut.
    _isReadyToReact = true;
    while (!token.IsCancellationRequested()) {
        while (true) {
            if (token.IsCancellationRequested()) {
                co_return;
            }
            if (!_isCalculationInProgress && !_isPaused) {
                break;
            }
            co_await platform::NextFrame();
        }
        // Set before the search so its duration counts towards the period. With a start at 10 s
        // and a delay of 2 s the deadline is 12 s: a search ending at 11 s leaves 1 s to wait, one
        // ending at 13 s none.
        UpdateNextDecisionTime();
        if (!co_await TryMakeDecisionAsync(owner, token)) {
            co_return;
        }
        if (!co_await WaitNextDecisionTimeAsync(token)) {
            co_return;
        }
    }
}

platform::Task<bool> BaseBotLogic::TryMakeDecisionAsync(app::PlayerType owner,
                                                        platform::CancellationToken token) {
    MarkCalculationInProgress(true);
    const float t0 = Now();
    // The same building infos feed both the start state and the search, so the two describe one
    // moment, t0.
    const BuildingStateInfos infos = _botStateUtility.GetStateInfos(_currentLevelBuildings);
    BotSimulationState startState =
        _botStateUtility.GenerateCurrentState(owner, _currentLevelBuildings, infos, t0);
    platform::Task<BotCalculationResult> task =
        Calculate(owner, infos, std::move(startState), NewSearchRandom(), token);
    const bool finished = co_await WaitForTaskCompletionAsync(task, token);
    // Leaves without touching the flag, because a newer Run may already be using it for its own
    // search.
    if (!finished || token.IsCancellationRequested()) {
        // Stop has cleared the flag already; the result, if it comes, is dropped.
        co_return false;
    }
    MarkCalculationInProgress(false);
    // A search that ended without completing gives no command, and the loop carries on with the
    // next period.
    if (task.IsCompleted()) {
        const BotCalculationResult result = co_await task;
        RaiseCommandGenerated(result.Weight, result.Command);
    }
    platform::Log::Info(TYPE_NAME + "->MakeDecisionsAsync", NameOf(owner),
                        "calculation time='" + std::to_string(Now() - t0) + "'");
    // Tested again because a subscriber to the command may have stopped the bot.
    co_return !token.IsCancellationRequested();
}

}  // namespace brevok::Bots
