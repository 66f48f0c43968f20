// The V5 decision logic of one bot: the common decision loop, with settings drawn afresh for every
// search (blended toward the aggressive ones when the bot is ahead of its strongest rival), and a
// reaction to other owners' sends between decisions: after a short wait it runs an extra search and
// carries out its command only when it weighs more than the last command raised. The weight of the
// last command starts at 0 at each battle's run, so a heavy command of one battle never mutes the
// reactions of the next. Main thread; the searches run on workers.
#pragma once

#include <optional>

#include "bots/logic/BaseBotLogic.h"
#include "bots/logic/v5/BotCalculationLogicV5.h"
#include "bots/logic/v5/BotPresetV5.h"
#include "bots/logic/v5/BotPresetV5Data.h"
#include "bots/logic/v5/BotPresetV5DataFactory.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Bots {
class PartialMoveConfigProvider;
struct BotSearchTiming;
}  // namespace brevok::Bots

namespace brevok::Bots::BotV5 {

class BotLogicV5 final : public BaseBotLogic {
public:
    using Inject =
        platform::di::Inject<BotsRandom&, BotStateUtility&, Gameplays::BuildingsEventsBus&,
                             Gameplays::ForcesBalance&, Gameplays::GameplayStateController&,
                             platform::di::Container&, Gameplays::BattleClock&, BotPresetV5DataFactory&,
                             PartialMoveConfigProvider&, BotCommandInterestService&, BotSearchTiming&>;
    BotLogicV5(BotsRandom& botsRandom, BotStateUtility& botStateUtility,
               Gameplays::BuildingsEventsBus& buildingsEvents, Gameplays::ForcesBalance& forcesBalance,
               Gameplays::GameplayStateController& gameplayStateController,
               platform::di::Container& instantiator, Gameplays::BattleClock& battleClock,
               BotPresetV5DataFactory& dataFactory, PartialMoveConfigProvider& partialMoveConfigProvider,
               BotCommandInterestService& interest, BotSearchTiming& timing);
    ~BotLogicV5() override;

    void Setup(const BotBehaviourConfig& behaviourConfig, const BaseBotPreset& preset) override;
    void SetLevelInfo(app::PlayerType owner, const Gameplays::Stage& stage) override;
    void Run() override;
    void Stop() override;

    [[nodiscard]] const BotPresetV5Data& CachedPresetData() const { return _cachedPresetData; }
    [[nodiscard]] float LastCommandWeight() const { return _lastCommandWeight; }
    [[nodiscard]] bool IsBotPartialMoveEnabled() const;

protected:
    void RaiseCommandGenerated(float weight, const BotCommand& command) override;
    platform::Task<BotCalculationResult> Calculate(app::PlayerType owner, const BuildingStateInfos& infos,
                                                   BotSimulationState startState, BotsRandom searchRandom,
                                                   platform::CancellationToken token) override;
    float GetNextDecisionDelay() override;

private:
    void OnFightersSent(Gameplays::Building& source, Gameplays::Building& target, int amount);
    void RunGenerateNewDecisionAsync();
    void StopGenerateNewDecisionAsync();
    platform::Task<> GenerateNewDecisionAsync(app::PlayerType owner, platform::CancellationToken token);

    Gameplays::BuildingsEventsBus& _buildingsEvents;
    BotPresetV5DataFactory& _botPresetV5DataFactory;
    PartialMoveConfigProvider& _partialMoveConfigProvider;
    BotCommandInterestService& _botCommandInterestService;
    BotSearchTiming& _timing;
    std::optional<BotCalculationLogicV5> _logic;
    BotPresetV5 _presetV5;
    BotPresetV5Data _cachedPresetData;
    float _lastCommandWeight = 0.0f;
    std::optional<platform::CancellationTokenSource> _sideDecisionCancellationTokenSource;
    float _lastSideDecisionTime = -1.0e9f;
    platform::SubscriptionId _fightersSentSubscription = 0;
};

}  // namespace brevok::Bots::BotV5
