// The V4 decision logic of one bot: the common decision loop, with settings drawn for each search
// (blended by strength; the one draw is the required fighter advantage). No reaction to others'
// sends. Main thread; the searches run on workers.
#pragma once

#include <optional>

#include "bots/logic/BaseBotLogic.h"
#include "bots/logic/v4/BotCalculationLogicV4.h"
#include "bots/logic/v4/BotPresetV4.h"
#include "bots/logic/v4/BotPresetV4DataFactory.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {
// A declaration is enough, since this header names these types only as references; code that calls
// into them needs their full headers.
class PartialMoveConfigProvider;
struct BotSearchTiming;
}  // namespace brevok::Bots

namespace brevok::Bots::V3 {

// Sits in the V3 namespace, which is why the V4 types are qualified throughout. Its own state is
// the preset, the cached settings and the search object.
class BotLogicV4 final : public BaseBotLogic {
public:
    using Inject =
        platform::di::Inject<BotsRandom&, BotStateUtility&, Gameplays::BuildingsEventsBus&,
                             Gameplays::ForcesBalance&, Gameplays::GameplayStateController&,
                             platform::di::Container&, Gameplays::BattleClock&, V4::BotPresetV4DataFactory&,
                             PartialMoveConfigProvider&, BotCommandInterestService&, BotSearchTiming&>;
    BotLogicV4(BotsRandom& botsRandom, BotStateUtility& botStateUtility,
               Gameplays::BuildingsEventsBus& buildingsEvents, Gameplays::ForcesBalance& forcesBalance,
               Gameplays::GameplayStateController& gameplayStateController,
               platform::di::Container& instantiator, Gameplays::BattleClock& battleClock,
               V4::BotPresetV4DataFactory& dataFactory, PartialMoveConfigProvider& partialMoveConfigProvider,
               BotCommandInterestService& interest, BotSearchTiming& timing);

    // Needed before the other overrides, which rely on the preset loaded and the search object
    // created here.
    void Setup(const BotBehaviourConfig& behaviourConfig, const BaseBotPreset& preset) override;
    void SetLevelInfo(app::PlayerType owner, const Gameplays::Stage& stage) override;

    // Refers to the live cache, which SetLevelInfo and Calculate overwrite; copy the data to keep
    // one search's values.
    [[nodiscard]] const V4::BotPresetV4Data& CachedPresetData() const { return _cachedPresetData; }
    [[nodiscard]] bool IsBotPartialMoveEnabled() const;

protected:
    // Refreshes the cached settings as a side effect, even though its result is the search task.
    platform::Task<BotCalculationResult> Calculate(app::PlayerType owner, const BuildingStateInfos& infos,
                                                   BotSimulationState startState, BotsRandom searchRandom,
                                                   platform::CancellationToken token) override;
    float GetNextDecisionDelay() override;

private:
    // The four references are not owned, and the search object is built from the last two, so
    // these must outlive it as well.
    V4::BotPresetV4DataFactory& _botPresetV4DataFactory;
    PartialMoveConfigProvider& _partialMoveConfigProvider;
    BotCommandInterestService& _botCommandInterestService;
    BotSearchTiming& _timing;
    // Optional because it does not exist until Setup has run.
    std::optional<V4::BotCalculationLogicV4> _logic;
    V4::BotPresetV4 _presetV4;
    // Holds the built-in defaults until SetLevelInfo or Calculate first assigns it.
    V4::BotPresetV4Data _cachedPresetData;
};

}  // namespace brevok::Bots::V3
