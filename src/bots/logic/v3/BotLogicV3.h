// The V3 decision logic of one bot: the common decision loop, with settings made for each search
// (blended by strength, nothing drawn). No reaction to others' sends. Main thread; the searches
// run on workers.
#pragma once

#include <optional>

#include "bots/logic/BaseBotLogic.h"
#include "bots/logic/v3/BotCalculationLogicV3.h"
#include "bots/logic/v3/BotPresetV3.h"
#include "bots/logic/v3/BotPresetV3DataFactory.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {
class PartialMoveConfigProvider;
struct BotSearchTiming;
}  // namespace brevok::Bots

namespace brevok::Bots::V3 {

// Owns the loaded preset, the settings data made from it and the search object; the services come
// in as references and must outlive it.
class BotLogicV3 final : public BaseBotLogic {
public:
    using Inject =
        platform::di::Inject<BotsRandom&, BotStateUtility&, Gameplays::BuildingsEventsBus&,
                             Gameplays::ForcesBalance&, Gameplays::GameplayStateController&,
                             platform::di::Container&, Gameplays::BattleClock&, BotPresetV3DataFactory&,
                             PartialMoveConfigProvider&, BotCommandInterestService&, BotSearchTiming&>;
    // The parameters repeat the Inject list above type by type and in the same order, so a
    // dependency added to one has to be added to the other at the same place.
    BotLogicV3(BotsRandom& botsRandom, BotStateUtility& botStateUtility,
               Gameplays::BuildingsEventsBus& buildingsEvents, Gameplays::ForcesBalance& forcesBalance,
               Gameplays::GameplayStateController& gameplayStateController,
               platform::di::Container& instantiator, Gameplays::BattleClock& battleClock,
               BotPresetV3DataFactory& dataFactory, PartialMoveConfigProvider& partialMoveConfigProvider,
               BotCommandInterestService& interest, BotSearchTiming& timing);

    void Setup(const BotBehaviourConfig& behaviourConfig, const BaseBotPreset& preset) override;

    [[nodiscard]] const BotPresetV3Data& CachedPresetData() const { return _cachedPresetData; }
    [[nodiscard]] bool IsBotPartialMoveEnabled() const;

protected:
    // infos is borrowed from the caller, while the start state, the random source and the token
    // are passed by value and may be moved on.
    platform::Task<BotCalculationResult> Calculate(app::PlayerType owner, const BuildingStateInfos& infos,
                                                   BotSimulationState startState, BotsRandom searchRandom,
                                                   platform::CancellationToken token) override;
    float GetNextDecisionDelay() override;

private:
    BotPresetV3DataFactory& _botPresetV3DataFactory;
    PartialMoveConfigProvider& _partialMoveConfigProvider;
    BotCommandInterestService& _botCommandInterestService;
    BotSearchTiming& _timing;
    // Empty until a search object is put in it, so this object can be constructed before there is
    // one; dereferencing it while empty is undefined behaviour.
    std::optional<BotCalculationLogicV3> _logic;
    // Once loaded it keeps a bare pointer to the source preset, which therefore has to stay alive
    // as long as this copy is used.
    BotPresetV3 _presetV3;
    BotPresetV3Data _cachedPresetData;
};

}  // namespace brevok::Bots::V3
