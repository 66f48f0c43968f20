// Reports campaign battles: it writes the level's and the loadout's parameter blocks when a battle
// is prepared, sends "level_start" when it starts, saves the result when it stops (a left battle is
// reported at once; wins and losses are reported by their result screens through the router), and
// keeps a flag while a started battle is in the background so a battle whose app was closed there
// is reported with "level_finish" at the next start. Other modes are left to their own handlers.
#pragma once

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
class ISettingsStore;
}  // namespace platform

namespace brevok::Gameplays {
class GameplayController;
class GameplayDataController;
class GameplayStateController;
class IFightersReinforcement;
class LevelController;
class LevelSystem;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::Analytics {

class GameplayAnalytics;
class ILeaderAbilityUsage;
class IStartBonusesAnalytics;
class LevelLoadoutAnalyticsDataSaver;

class GameplayAnalyticsHandler final : public IGameplayAnalyticsModeHandler,
                                       public platform::di::IInitializable,
                                       public platform::di::IDisposable {
public:
    static constexpr const char* GameStartedButNotCompletedKey = "is_game_started_but_not_completed";

    using Interfaces = platform::di::Interfaces<IGameplayAnalyticsModeHandler, platform::di::IInitializable,
                                                platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<GameplayController&, GameplayStateController&, GameplayDataController&,
                             LevelSystem&, LevelController&, IFightersReinforcement&,
                             LevelLoadoutAnalyticsDataSaver&, GameplayAnalytics&, platform::Clock&,
                             platform::ISettingsStore&, ILeaderAbilityUsage*, IStartBonusesAnalytics*>;
    GameplayAnalyticsHandler(GameplayController& gameplay, GameplayStateController& state,
                             GameplayDataController& data, LevelSystem& levelSystem, LevelController& levels,
                             IFightersReinforcement& reinforcement,
                             LevelLoadoutAnalyticsDataSaver& loadoutSaver, GameplayAnalytics& analytics,
                             platform::Clock& clock, platform::ISettingsStore& store,
                             ILeaderAbilityUsage* leaderAbilities = nullptr,
                             IStartBonusesAnalytics* startBonuses = nullptr);
    GameplayAnalyticsHandler(const GameplayAnalyticsHandler&) = delete;
    GameplayAnalyticsHandler& operator=(const GameplayAnalyticsHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] EGameMode ProviderKey() const override { return EGameMode::MAIN_SAGA; }
    void SendLevelFinishEvent(const RewardsMap& rewards, bool useMultiplier) override;
    void SendLevelRewardsEvent(const RewardsMap& rewards, bool useMultiplier) override;

    // Progress per stop: win 100, lose 0, leave and close 50.
    [[nodiscard]] static int GetLevelProgression(StopType stop);

private:
    [[nodiscard]] bool IsMainSaga() const;
    void OnInitialized();
    void OnPaused(bool paused);
    void OnGamePreStarted();
    void OnGameStarted();
    void OnGameStopped(StopType stop);
    void SaveResult(StopType stop);
    void SaveResources(const RewardsMap* rewards, bool useMultiplier);
    void SetGameStartedButNotCompleted(bool value);

    GameplayController& _gameplay;
    GameplayStateController& _state;
    GameplayDataController& _data;
    LevelSystem& _levelSystem;
    LevelController& _levels;
    IFightersReinforcement& _reinforcement;
    LevelLoadoutAnalyticsDataSaver& _loadoutSaver;
    GameplayAnalytics& _analytics;
    platform::Clock& _clock;
    platform::ISettingsStore& _store;
    ILeaderAbilityUsage* _leaderAbilities = nullptr;
    IStartBonusesAnalytics* _startBonuses = nullptr;
    platform::SubscriptionBag _subscriptions;
    bool _wasLevelStarted = false;
    double _startLevelTimestamp = 0.0;
};

}  // namespace brevok::Gameplays::Analytics
