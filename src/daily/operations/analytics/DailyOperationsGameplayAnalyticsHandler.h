// Reports daily-operations battles, as the battle-analytics router's handler of mode
// DAILY_OPERATIONS: before the start it saves the loadout, the level's common block (the mission
// number, the day's launch count), the level block and the daily block (the held battle's modifier
// and objective in lower case); at the start it sends "level_start"; at the stop it saves the
// result (time in whole game seconds, halves to even). A left battle is reported at once; wins and
// losses come from their result screens through the router. Other modes are left alone. Main thread.
#pragma once

#include <string>

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}
namespace brevok::Gameplays {
class GameplayStateController;
class IFightersReinforcement;
class ILevelController;
namespace Analytics {
class GameplayAnalytics;
class ILeaderAbilityUsage;
class IStartBonusesAnalytics;
class LevelLoadoutAnalyticsDataSaver;
}  // namespace Analytics
}  // namespace brevok::Gameplays

namespace brevok::App::DailyOperations::Gameplay {
class DailyOperationsBattleContext;
}

namespace brevok::App::DailyOperations::Analytics {

class DailyOperationsGameplayAnalytics;

class DailyOperationsGameplayAnalyticsHandler final
    : public Gameplays::Analytics::IGameplayAnalyticsModeHandler,
      public platform::di::IInitializable,
      public platform::di::IDisposable {
public:
    static constexpr const char* reinforcement = "reinforcement";
    static constexpr int default_level_try = 1;
    static constexpr int default_level_loop = 1;

    using Interfaces = platform::di::Interfaces<Gameplays::Analytics::IGameplayAnalyticsModeHandler,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject =
        platform::di::Inject<Gameplays::GameplayStateController&, Gameplays::ILevelController&,
                             Gameplay::DailyOperationsBattleContext&, Gameplays::IFightersReinforcement&,
                             Gameplays::Analytics::LevelLoadoutAnalyticsDataSaver&,
                             DailyOperationsGameplayAnalytics&, Gameplays::Analytics::GameplayAnalytics&,
                             platform::Clock&, Gameplays::Analytics::ILeaderAbilityUsage*,
                             Gameplays::Analytics::IStartBonusesAnalytics*>;
    DailyOperationsGameplayAnalyticsHandler(
        Gameplays::GameplayStateController& state, Gameplays::ILevelController& levels,
        Gameplay::DailyOperationsBattleContext& context, Gameplays::IFightersReinforcement& reinforcement,
        Gameplays::Analytics::LevelLoadoutAnalyticsDataSaver& loadoutSaver,
        DailyOperationsGameplayAnalytics& analytics, Gameplays::Analytics::GameplayAnalytics& battleAnalytics,
        platform::Clock& clock, Gameplays::Analytics::ILeaderAbilityUsage* leaderAbilities = nullptr,
        Gameplays::Analytics::IStartBonusesAnalytics* startBonuses = nullptr);
    DailyOperationsGameplayAnalyticsHandler(const DailyOperationsGameplayAnalyticsHandler&) = delete;
    DailyOperationsGameplayAnalyticsHandler& operator=(const DailyOperationsGameplayAnalyticsHandler&) =
        delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override {
        return Gameplays::EGameMode::DAILY_OPERATIONS;
    }
    // Saves the resources block, then sends "level_finish".
    void SendLevelFinishEvent(const Gameplays::Analytics::RewardsMap& rewards, bool useMultiplier) override;
    // Saves the resources block, then sends the battle core's result-window event.
    void SendLevelRewardsEvent(const Gameplays::Analytics::RewardsMap& rewards, bool useMultiplier) override;

    // Progress per stop: win 100, lose 0, leave and close 50.
    [[nodiscard]] static int GetLevelProgression(Gameplays::StopType stop);
    // Seconds to the nearest whole second, halves to the even neighbour.
    [[nodiscard]] static int RoundTime(double seconds);
    // An enumeration member's name in lower case ("FOG_OF_WAR" gives "fog_of_war").
    [[nodiscard]] static std::string ToAnalyticsId(std::string_view memberName);

private:
    [[nodiscard]] bool IsDailyOperations() const;
    void OnGamePreStarted();
    void OnGameStarted();
    void OnGameStopped(Gameplays::StopType stop);
    void SaveResult(Gameplays::StopType stop);
    void SaveResources(const Gameplays::Analytics::RewardsMap* rewards, bool useMultiplier);

    Gameplays::GameplayStateController& _gameplayStateController;
    Gameplays::ILevelController& _levelController;
    Gameplay::DailyOperationsBattleContext& _battleContext;
    Gameplays::IFightersReinforcement& _reinforcement;
    Gameplays::Analytics::LevelLoadoutAnalyticsDataSaver& _loadoutAnalyticsDataSaver;
    DailyOperationsGameplayAnalytics& _analytics;
    Gameplays::Analytics::GameplayAnalytics& _battleAnalytics;
    platform::Clock& _clock;
    Gameplays::Analytics::ILeaderAbilityUsage* _leaderAbilityService = nullptr;
    Gameplays::Analytics::IStartBonusesAnalytics* _bonusesAnalytics = nullptr;
    platform::SubscriptionBag _subscriptions;
    bool _wasLevelStarted = false;
    double _startLevelTimestamp = 0.0;
};

}  // namespace brevok::App::DailyOperations::Analytics
