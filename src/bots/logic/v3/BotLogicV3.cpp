/*
 * Fits the V3 search into the shared bot logic. Setup loads the preset and creates the search
 * object, and has to run before Calculate, which uses that object unchecked. Calculate rebuilds
 * the preset data for the current balance of power and starts a search with it.
 * GetNextDecisionDelay draws from the same cached data, so the wait follows the latest search's
 * settings.
 */
#include "bots/logic/v3/BotLogicV3.h"

#include "bots/commands/BotAggressionUtility.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/logic/PartialMoveConfigProvider.h"

namespace brevok::Bots::V3 {

BotLogicV3::BotLogicV3(BotsRandom& botsRandom, BotStateUtility& botStateUtility,
                       Gameplays::BuildingsEventsBus& buildingsEvents,
                       Gameplays::ForcesBalance& forcesBalance,
                       Gameplays::GameplayStateController& gameplayStateController,
                       platform::di::Container& instantiator, Gameplays::BattleClock& battleClock,
                       BotPresetV3DataFactory& dataFactory,
                       PartialMoveConfigProvider& partialMoveConfigProvider,
                       BotCommandInterestService& interest, BotSearchTiming& timing)
    : BaseBotLogic("BotLogicV3", botsRandom, botStateUtility, buildingsEvents, forcesBalance,
                   gameplayStateController, instantiator, battleClock),
      _botPresetV3DataFactory(dataFactory),
      _partialMoveConfigProvider(partialMoveConfigProvider),
      _botCommandInterestService(interest),
      _timing(timing) {}

bool BotLogicV3::IsBotPartialMoveEnabled() const {
    // The remote switch and the preset must both allow it; while there is no preset the answer is
    // false.
    return _partialMoveConfigProvider.IsEnabled() && Preset() != nullptr && Preset()->IsPartialMoveEnabled();
}

void BotLogicV3::Setup(const BotBehaviourConfig& behaviourConfig, const BaseBotPreset& preset) {
    BaseBotLogic::Setup(behaviourConfig, preset);
    _presetV3 = BotPresetV3::Load(preset);
    _logic.emplace(_botCommandInterestService, _timing);
    // Data for a difference of 0 gives GetNextDecisionDelay a range to draw from before the first
    // search.
    _cachedPresetData = _botPresetV3DataFactory.CreateData(_presetV3, 0.0f, IsBotPartialMoveEnabled());
}

platform::Task<BotCalculationResult> BotLogicV3::Calculate(app::PlayerType owner,
                                                           const BuildingStateInfos& infos,
                                                           BotSimulationState startState,
                                                           BotsRandom searchRandom,
                                                           platform::CancellationToken token) {
    // Has to be computed before startState is moved into the search below.
    const float d = BotAggressionUtility::CalculateStrongestEnemyDiffPercent(owner, startState);
    _cachedPresetData = _botPresetV3DataFactory.CreateData(_presetV3, d, IsBotPartialMoveEnabled());
    // The search takes the settings by value, so replacing the cached data later does not change a
    // search already running.
    return _logic->Calculate(owner, _cachedPresetData, infos, std::move(startState), searchRandom,
                             std::move(token));
}

float BotLogicV3::GetNextDecisionDelay() {
    return _botsRandom.NextFloat(_cachedPresetData.WaitTimeBetweenDecisions);
}

}  // namespace brevok::Bots::V3
