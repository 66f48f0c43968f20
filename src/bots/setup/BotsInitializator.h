// Puts the bot opponents into each battle. At every level change it re-seeds the bots' generator,
// picks the configs provider of the level's game mode, and keeps exactly one bot per bot owner
// (Second to Eighth) holding buildings on the current stage, in ascending owner order: the i-th
// owner gets the i-th behaviour and preset of the provider, a logic of the preset's version and
// its leader-ability logic. Bots run from the battle's start to its stop and can be paused (a
// tutorial does). A level change whose set-up fails (no provider for the mode, a missing or
// unknown preset) is logged and leaves the stage without bots. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelController;
class LevelInfo;
class Stage;
}  // namespace brevok::Gameplays

namespace brevok::Bots {

class Bot;
class BotLogicFactory;
class BotsDebugConfigsProvider;
class BotsRandom;
class IBotsConfigsProvider;
class IBotsLeaderAbilitiesFactory;
class IBotsSkinsSelector;

class BotsInitializator final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Gameplays::ILevelController&, Gameplays::GameplayStateController&,
                                        std::vector<IBotsConfigsProvider*>, BotsDebugConfigsProvider*,
                                        BotLogicFactory&, IBotsLeaderAbilitiesFactory&, BotsRandom&,
                                        IBotsSkinsSelector&, platform::di::Container&>;
    BotsInitializator(Gameplays::ILevelController& levelController,
                      Gameplays::GameplayStateController& gameplayStateController,
                      std::vector<IBotsConfigsProvider*> providers, BotsDebugConfigsProvider* debugProvider,
                      BotLogicFactory& botLogicFactory, IBotsLeaderAbilitiesFactory& abilitiesFactory,
                      BotsRandom& botsRandom, IBotsSkinsSelector& skinsManager,
                      platform::di::Container& instantiator);
    ~BotsInitializator() override;
    BotsInitializator(const BotsInitializator&) = delete;
    BotsInitializator& operator=(const BotsInitializator&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The live bots, ascending by owner.
    [[nodiscard]] const std::vector<std::unique_ptr<Bot>>& ActiveBots() const { return _activeBots; }
    void RunBots();
    void StopBots(bool isPause);
    void ResumeBots();
    [[nodiscard]] bool IsDebugBotActivated() const;

    // The distinct owners above Player of the stage's buildings, ascending.
    [[nodiscard]] static std::vector<app::PlayerType> GetAllBotsOwnersOnStage(const Gameplays::Stage& stage);
    // Runs the level-change set-up for level (the level controller's LevelChanged does).
    void OnLevelChanged(const std::string& levelId, Gameplays::LevelInfo& level);

private:
    IBotsConfigsProvider& GetActiveBotsConfigsProvider();
    void PrepareBots(const Gameplays::Stage& stage);
    void CreateOrDestroyBotsForLevel(std::size_t count);
    void SetupBotsConfigs(const std::vector<app::PlayerType>& owners);

    Gameplays::ILevelController& _levelController;
    Gameplays::GameplayStateController& _gameplayStateController;
    BotsDebugConfigsProvider* _botsDebugConfigsProvider = nullptr;
    BotLogicFactory& _botLogicFactory;
    IBotsLeaderAbilitiesFactory& _botsLeaderAbilitiesFactory;
    BotsRandom& _botsRandom;
    IBotsSkinsSelector& _skinsManager;
    platform::di::Container& _instantiator;
    std::vector<std::unique_ptr<Bot>> _activeBots;
    IBotsConfigsProvider* _currentBotsConfigsProvider = nullptr;
    std::vector<IBotsConfigsProvider*> _botsConfigsProviders;
    // Every level object gets its own identifier, from a base drawn once (fixed by --seed).
    std::uint32_t _levelInstanceBase = 0;
    std::uint32_t _levelInstanceCount = 0;
    platform::SubscriptionId _levelChanged = 0;
    platform::SubscriptionId _gameStarted = 0;
    platform::SubscriptionId _gameStopped = 0;
};

}  // namespace brevok::Bots
