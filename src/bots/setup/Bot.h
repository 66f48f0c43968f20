// One bot opponent of a battle: its owner, preset and behaviour, the decision logic it drives and
// its leader-ability logic. It turns each command of its logic into fighter sends through the same
// sending path as the player's, one source after another with a random sending delay of battle time
// after each, skipping a source that is the target or that the bot no longer owns when its turn
// comes. Several sends of one bot may run at once; a stop drops the sends not yet made. Main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/commands/BotDecision.h"
#include "bots/logic/BaseBotLogic.h"
#include "bots/setup/IBotLeaderAbilityUsageLogic.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class Building;
class FightersWaveSpawner;
class Stage;
}  // namespace brevok::Gameplays

namespace brevok::Bots {

class BaseBotPreset;
class BotBehaviourConfig;
class BotsRandom;

class Bot final {
public:
    using Inject =
        platform::di::Inject<BotsRandom&, Gameplays::FightersWaveSpawner&, Gameplays::BattleClock&>;
    Bot(BotsRandom& botsRandom, Gameplays::FightersWaveSpawner& fightersWaveSpawner,
        Gameplays::BattleClock& battleClock);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] const BaseBotPreset* Preset() const { return _preset; }
    [[nodiscard]] const BotBehaviourConfig* BehaviourConfig() const { return _behaviourConfig; }
    // "Bot" and the owner's name once set up ("BotSecond").
    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] BaseBotLogic* Logic() const { return _botLogic.get(); }
    // Null when the bot's leader has no ability.
    [[nodiscard]] IBotLeaderAbilityUsageLogicProvider* AbilityUseLogic() const {
        return _botAbilityUseLogicProvider.get();
    }
    [[nodiscard]] EBotDecisionType LastDecision() const { return _lastDecision; }

    // Called at each level change; the old logic is dropped (the battle's stop has stopped it).
    void Setup(app::PlayerType owner, const BaseBotPreset& preset, const BotBehaviourConfig& behaviour,
               std::unique_ptr<BaseBotLogic> logic,
               std::unique_ptr<IBotLeaderAbilityUsageLogicProvider> abilities);
    void SetLevelInfo(const Gameplays::Stage& stage);
    void Run();
    // isPause: the logic pauses and the sends in progress are dropped; the ability logic goes on.
    void Stop(bool isPause);
    void Resume();
    // Starts a send as a Move decision would.
    void Move(BotSourceIds sources, int sourcesCount, int target, bool isPartialMove);
    // Throws std::out_of_range for a decision type other than Wait, Move and Defence.
    void ExecuteDecision(const BotDecision& decision);

    // Raised after each send a decision makes: source and target indices.
    platform::Event<int, int> Sent;

private:
    void OnCommandGenerated(const BotCommand& command);
    void StopSends();
    platform::Task<> MoveRoutine(BotDecision decision, platform::CancellationToken token);

    app::PlayerType _owner = app::PlayerType::Neutral;
    const BaseBotPreset* _preset = nullptr;
    const BotBehaviourConfig* _behaviourConfig = nullptr;
    std::string _name = "Bot";
    EBotDecisionType _lastDecision = EBotDecisionType::Wait;
    BotsRandom& _botsRandom;
    Gameplays::FightersWaveSpawner& _fightersWaveSpawner;
    Gameplays::BattleClock& _battleClock;
    std::unique_ptr<BaseBotLogic> _botLogic;
    platform::SubscriptionId _commandSubscription = 0;
    std::unique_ptr<IBotLeaderAbilityUsageLogicProvider> _botAbilityUseLogicProvider;
    std::vector<Gameplays::Building*> _buildings;
    std::optional<platform::CancellationTokenSource> _sendsSource;
};

}  // namespace brevok::Bots
