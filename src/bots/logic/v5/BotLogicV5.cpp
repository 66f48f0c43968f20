/*
 * Runs a side channel next to the base decision loop. Setup loads the preset and must come before
 * any Calculate; SetLevelInfo subscribes to FightersSent, and each accepted send by another owner
 * starts a cancellable coroutine that waits, searches, waits again and may raise a command.
 * Regular and side searches share Calculate, which redraws the cached settings, and the
 * calculation-in-progress flag, which keeps a side search from starting over a running one.
 * RaiseCommandGenerated records the weight that later side results must beat.
 */
#include "bots/logic/v5/BotLogicV5.h"

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "bots/commands/BotAggressionUtility.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/debuts/BotDebutController.h"
#include "bots/logic/PartialMoveConfigProvider.h"
#include "platform/core/Log.h"

namespace brevok::Bots::BotV5 {

BotLogicV5::BotLogicV5(BotsRandom& botsRandom, BotStateUtility& botStateUtility,
                       Gameplays::BuildingsEventsBus& buildingsEvents,
                       Gameplays::ForcesBalance& forcesBalance,
                       Gameplays::GameplayStateController& gameplayStateController,
                       platform::di::Container& instantiator, Gameplays::BattleClock& battleClock,
                       BotPresetV5DataFactory& dataFactory,
                       PartialMoveConfigProvider& partialMoveConfigProvider,
                       BotCommandInterestService& interest, BotSearchTiming& timing)
    : BaseBotLogic("BotLogicV5", botsRandom, botStateUtility, buildingsEvents, forcesBalance,
                   gameplayStateController, instantiator, battleClock),
      _buildingsEvents(buildingsEvents),
      _botPresetV5DataFactory(dataFactory),
      _partialMoveConfigProvider(partialMoveConfigProvider),
      _botCommandInterestService(interest),
      _timing(timing) {}

// The subscribed lambda and the pending coroutine both hold this object, so both are cut off here
// before the members go away.
BotLogicV5::~BotLogicV5() {
    StopGenerateNewDecisionAsync();
    if (_fightersSentSubscription != 0) {
        _buildingsEvents.FightersSent.Unsubscribe(_fightersSentSubscription);
    }
}

bool BotLogicV5::IsBotPartialMoveEnabled() const {
    return _partialMoveConfigProvider.IsEnabled() && Preset() != nullptr && Preset()->IsPartialMoveEnabled();
}

// The loaded preset keeps a pointer to preset, so preset must outlive this logic or the next
// Setup. Data is drawn once at strength 0, so the cached settings come from this preset even
// before the first Calculate.
void BotLogicV5::Setup(const BotBehaviourConfig& behaviourConfig, const BaseBotPreset& preset) {
    BaseBotLogic::Setup(behaviourConfig, preset);
    _presetV5 = BotPresetV5::Load(preset);
    _logic.emplace(_botCommandInterestService, _timing);
    _cachedPresetData = _botPresetV5DataFactory.CreateData(_presetV5, 0.0f, IsBotPartialMoveEnabled());
}

void BotLogicV5::SetLevelInfo(app::PlayerType owner, const Gameplays::Stage& stage) {
    BaseBotLogic::SetLevelInfo(owner, stage);
    // A repeated call replaces the old handler; with two subscriptions one send would be handled
    // twice.
    if (_fightersSentSubscription != 0) {
        _buildingsEvents.FightersSent.Unsubscribe(_fightersSentSubscription);
    }
    _fightersSentSubscription = _buildingsEvents.FightersSent.Subscribe(
        [this](Gameplays::Building& source, Gameplays::Building& target, int amount) {
            OnFightersSent(source, target, amount);
        });
}

void BotLogicV5::Run() {
    _lastCommandWeight = 0.0f;
    // A time far in the past lets the first send of a run pass the gap test, whatever gap is
    // drawn.
    _lastSideDecisionTime = -1.0e9f;
    BaseBotLogic::Run();
}

void BotLogicV5::Stop() {
    BaseBotLogic::Stop();
    StopGenerateNewDecisionAsync();
}

void BotLogicV5::RaiseCommandGenerated(float weight, const BotCommand& command) {
    // Stored on each raise, also when the new weight is lower, so the bar for side results can
    // fall as well as rise.
    _lastCommandWeight = weight;
    BaseBotLogic::RaiseCommandGenerated(weight, command);
}

platform::Task<BotCalculationResult> BotLogicV5::Calculate(app::PlayerType owner,
                                                           const BuildingStateInfos& infos,
                                                           BotSimulationState startState,
                                                           BotsRandom searchRandom,
                                                           platform::CancellationToken token) {
    // The strength is read before startState is moved into the search; after the move its content
    // can't be relied on.
    const float d = BotAggressionUtility::CalculateStrongestEnemyDiffPercent(owner, startState);
    _cachedPresetData = _botPresetV5DataFactory.CreateData(_presetV5, d, IsBotPartialMoveEnabled());
    return _logic->Calculate(owner, _cachedPresetData, infos, std::move(startState), searchRandom,
                             std::move(token));
}

// The range comes from the settings last drawn, so a bot whose last search was blended toward
// aggression also takes its pause from the blended range.
float BotLogicV5::GetNextDecisionDelay() {
    return _botsRandom.NextFloat(_cachedPresetData.WaitTimeBetweenDecisions);
}

void BotLogicV5::OnFightersSent(Gameplays::Building& source, Gameplays::Building&, int) {
    const EDebutLifecycleState debut = DebutController().LifecycleState();
    const bool debutIdle = debut == EDebutLifecycleState::NOT_STARTED ||
                           debut == EDebutLifecycleState::CANCELED ||
                           debut == EDebutLifecycleState::COMPLETED;
    // Sends are dropped, not queued, while a debut is under way, the bot isn't ready or a search
    // is running. No random number is drawn on this path.
    if (!debutIdle || !IsReadyToReact() || IsCalculationInProgress()) {
        return;
    }
    // The gap is drawn before the owner test, so the bot's own sends use up a draw too. Moving
    // that test up would change the sequence of later draws from this generator.
    const float r = _botsRandom.NextFloat(_presetV5.DelayBetweenCommands());
    // The gap counts from the end of the last side search. With that at 10.0 and a drawn gap of
    // 1.5, a send at 11.0 is ignored and one at 11.5 goes on.
    if (Now() - _lastSideDecisionTime < r) {
        return;
    }
    if (source.Owner() == Owner()) {
        return;
    }
    RunGenerateNewDecisionAsync();
}

// A newer send replaces a reaction that is still waiting, so at most one is live and its first
// wait starts over. A cancelled source stays cancelled, hence a fresh one each time.
void BotLogicV5::RunGenerateNewDecisionAsync() {
    StopGenerateNewDecisionAsync();
    _sideDecisionCancellationTokenSource.emplace();
    GenerateNewDecisionAsync(Owner(), _sideDecisionCancellationTokenSource->Token()).Forget();
}

void BotLogicV5::StopGenerateNewDecisionAsync() {
    if (_sideDecisionCancellationTokenSource) {
        _sideDecisionCancellationTokenSource->Cancel();
        _sideDecisionCancellationTokenSource.reset();
    }
}

// After every resume the token is tested before members are read: a stopped or destroyed logic's
// reaction only winds down.
platform::Task<> BotLogicV5::GenerateNewDecisionAsync(app::PlayerType owner,
                                                      platform::CancellationToken token) {
    const bool waited = co_await DelayScaledSecondsAsync(
        _botsRandom.NextFloat(_presetV5.DelayBeforeReactToPlayersMovements()), token);
    // Tested again because a regular search may have begun during the wait; the reaction then
    // gives way to it.
    if (!waited || token.IsCancellationRequested() || IsCalculationInProgress()) {
        co_return;
    }
    MarkCalculationInProgress(true);
    const float now = Now();
    const BuildingStateInfos infos = _botStateUtility.GetStateInfos(CurrentLevelBuildings());
    BotSimulationState startState =
        _botStateUtility.GenerateCurrentState(owner, CurrentLevelBuildings(), infos, now);
    platform::Task<BotCalculationResult> task =
        Calculate(owner, infos, std::move(startState), NewSearchRandom(), token);
    const bool finished = co_await WaitForTaskCompletionAsync(task, token);
    if (token.IsCancellationRequested()) {
        co_return;
    }
    MarkCalculationInProgress(false);
    if (!finished || !task.IsCompleted()) {
        co_return;
    }
    // Stamped before the second wait and whatever the result weighs, so a search that raises
    // nothing still starts the gap.
    _lastSideDecisionTime = Now();
    const bool delayed = co_await DelayScaledSecondsAsync(
        _botsRandom.NextFloat(_presetV5.DelayToReactToPlayersMovements()), token);
    if (!delayed || token.IsCancellationRequested()) {
        co_return;
    }
    const BotCalculationResult result = co_await task;
    // Compared only after the second wait, so a command raised in the meantime counts. The test is
    // strict: against a last weight of 3.0, a result of 3.0 is dropped and 3.1 is raised.
    if (result.Weight > _lastCommandWeight) {
        RaiseCommandGenerated(result.Weight, result.Command);
        // A Wait result still sets the last weight through the raise, but leaves the next decision
        // time as it was.
        if (result.Command.Type != ECommandType::Wait) {
            UpdateNextDecisionTime();
        }
    }
}

}  // namespace brevok::Bots::BotV5
