// Reports PvP battles, as the battle-analytics router's handler of the PvP mode: at pre-start it
// counts the game on the player's profile and saves the level, league and loadout blocks; at the
// start it sends "pvp_level_start"; at the stop it saves the result (a left battle is reported at
// once; wins and losses come from their result screens through the router). While a started
// battle is paused it keeps a flag (and a closed result) so that a battle killed in the background
// is reported once, at the next start, as closed at 50 %. Other modes are left alone. The start-up
// and pause moments come from the gameplay controller when one is bound (a game without the battle
// loop has neither).
#pragma once

#include "battle/analytics/GameplayAnalyticsModeRouter.h"
#include "battle/state/StopType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}

namespace brevok::Gameplays {
class GameplayController;
class GameplayStateController;
class ILevelController;
namespace Analytics {
class LevelLoadoutAnalyticsDataSaver;
}
}  // namespace brevok::Gameplays

namespace brevok::Pvp {
class PvpPlayerDataController;
class PvpPlayerLeagueController;
}  // namespace brevok::Pvp

namespace brevok::Pvp::Analytics {

class PvpGameplayAnalytics;
class PvpGameplayAnalyticsData;

class PvpGameplayAnalyticsHandler final : public Gameplays::Analytics::IGameplayAnalyticsModeHandler,
                                          public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::Analytics::IGameplayAnalyticsModeHandler,
                                                platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Gameplays::GameplayController*, Gameplays::GameplayStateController&,
                                        Gameplays::ILevelController&,
                                        Gameplays::Analytics::LevelLoadoutAnalyticsDataSaver&,
                                        PvpPlayerDataController&, PvpPlayerLeagueController&,
                                        PvpGameplayAnalytics&, PvpGameplayAnalyticsData&, platform::Clock&>;
    PvpGameplayAnalyticsHandler(Gameplays::GameplayController* gameplay, Gameplays::GameplayStateController& state,
                                Gameplays::ILevelController& levels,
                                Gameplays::Analytics::LevelLoadoutAnalyticsDataSaver& loadoutSaver,
                                PvpPlayerDataController& player, PvpPlayerLeagueController& league,
                                PvpGameplayAnalytics& analytics, PvpGameplayAnalyticsData& data,
                                platform::Clock& clock);
    PvpGameplayAnalyticsHandler(const PvpGameplayAnalyticsHandler&) = delete;
    PvpGameplayAnalyticsHandler& operator=(const PvpGameplayAnalyticsHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] Gameplays::EGameMode ProviderKey() const override { return Gameplays::EGameMode::PVP; }
    // Saves the resources block (no spends) and sends "pvp_level_finish".
    void SendLevelFinishEvent(const Gameplays::Analytics::RewardsMap& rewards, bool useMultiplier) override;
    // Saves the resources block and sends the rewards event ("result_window").
    void SendLevelRewardsEvent(const Gameplays::Analytics::RewardsMap& rewards, bool useMultiplier) override;
    // Sends "pvp_level_finish" from the saved blocks.
    void SentLevelLeaveEvent();

    // The app start: a battle left in the background by a killed app is reported once.
    void OnInitialized();
    // The app's pause state during a battle.
    void OnPaused(bool paused);

    // Progress per stop: win 100, lose 0, leave and close 50.
    [[nodiscard]] static int GetLevelProgression(Gameplays::StopType stop);
    // Seconds to the nearest whole second, halves to the even neighbour.
    [[nodiscard]] static int RoundTime(double seconds);

private:
    [[nodiscard]] bool IsPvp() const;
    void OnGamePreStarted();
    void OnGameStarted();
    void OnGameStopped(Gameplays::StopType stop);
    void SaveResult(Gameplays::StopType stop);
    void SaveResources(const Gameplays::Analytics::RewardsMap* rewards, bool useMultiplier);

    Gameplays::GameplayController* _gameplayController = nullptr;
    Gameplays::GameplayStateController& _gameplayStateController;
    Gameplays::ILevelController& _levelController;
    Gameplays::Analytics::LevelLoadoutAnalyticsDataSaver& _loadoutAnalyticsDataSaver;
    PvpPlayerDataController& _pvpPlayerDataController;
    PvpPlayerLeagueController& _playerLeagueController;
    PvpGameplayAnalytics& _analytics;
    PvpGameplayAnalyticsData& _data;
    platform::Clock& _clock;
    platform::SubscriptionBag _subscriptions;
    bool _wasLevelStarted = false;
    double _startLevelTimestamp = 0.0;
};

}  // namespace brevok::Pvp::Analytics
