/*
 * Connects the shared decision loop to the V4 preset and search. Setup loads the preset and
 * creates the search object, SetLevelInfo makes first settings at a strength difference of 0, and
 * Calculate remakes them from the current state before starting a search. The cached settings are
 * also the source of the delay between decisions, so the calls have to come in that order.
 */
#include "bots/logic/v4/BotLogicV4.h"

#include "bots/commands/BotAggressionUtility.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/logic/PartialMoveConfigProvider.h"

namespace brevok::Bots::V3 {

BotLogicV4::BotLogicV4(BotsRandom& botsRandom, BotStateUtility& botStateUtility,
                       Gameplays::BuildingsEventsBus& buildingsEvents,
                       Gameplays::ForcesBalance& forcesBalance,
                       Gameplays::GameplayStateController& gameplayStateController,
                       platform::di::Container& instantiator, Gameplays::BattleClock& battleClock,
                       V4::BotPresetV4DataFactory& dataFactory,
                       PartialMoveConfigProvider& partialMoveConfigProvider,
                       BotCommandInterestService& interest, BotSearchTiming& timing)
    : BaseBotLogic("BotLogicV4", botsRandom, botStateUtility, buildingsEvents, forcesBalance,
                   gameplayStateController, instantiator, battleClock),
      _botPresetV4DataFactory(dataFactory),
      _partialMoveConfigProvider(partialMoveConfigProvider),
      _botCommandInterestService(interest),
      _timing(timing) {}

// The null test comes before the flag is read, so the answer is simply false while no preset is
// set.
bool BotLogicV4::IsBotPartialMoveEnabled() const {
    return _partialMoveConfigProvider.IsEnabled() && Preset() != nullptr && Preset()->IsPartialMoveEnabled();
}

void BotLogicV4::Setup(const BotBehaviourConfig& behaviourConfig, const BaseBotPreset& preset) {
    BaseBotLogic::Setup(behaviourConfig, preset);
    _presetV4 = V4::BotPresetV4::Load(preset);
    // Replaces the search object of an earlier Setup. Calculate dereferences it unchecked, so
    // Setup must have run first.
    _logic.emplace(_botCommandInterestService, _timing);
}

void BotLogicV4::SetLevelInfo(app::PlayerType owner, const Gameplays::Stage& stage) {
    BaseBotLogic::SetLevelInfo(owner, stage);
    // Gives GetNextDecisionDelay the preset's own range before any search has run.
    _cachedPresetData = _botPresetV4DataFactory.CreateData(_presetV4, owner, 0.0f, IsBotPartialMoveEnabled());
}

// The random source is left unnamed because the V4 search takes none.
platform::Task<BotCalculationResult> BotLogicV4::Calculate(app::PlayerType owner,
                                                           const BuildingStateInfos& infos,
                                                           BotSimulationState startState, BotsRandom,
                                                           platform::CancellationToken token) {
    // Must be read before startState is moved into the search below.
    const float d = BotAggressionUtility::CalculateStrongestEnemyDiffPercent(owner, startState);
    _cachedPresetData = _botPresetV4DataFactory.CreateData(_presetV4, owner, d, IsBotPartialMoveEnabled());
    // The settings are passed by value, so a later refresh of the cache does not reach a search
    // already running.
    return _logic->Calculate(owner, _cachedPresetData, infos, std::move(startState), std::move(token));
}

// Uses the range blended for the latest search, so the pause follows the strength measured then.
float BotLogicV4::GetNextDecisionDelay() {
    return _botsRandom.NextFloat(_cachedPresetData.WaitTimeBetweenDecisions);
}

}  // namespace brevok::Bots::V3
