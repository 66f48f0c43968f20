// The PvP match around the battle: StartPvpLevel asks the PvP levels for a level and IsPvpLevelReady
// turns true once the battle has instantiated that very level (by id); a PvP battle's win or loss is
// written to the player's profile (leaving or closing writes nothing), and a win is reported as the
// leaderboard's "win" action. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelController;
class LevelConfig;
class LevelInfo;
}  // namespace brevok::Gameplays

namespace brevok::Pvp::Analytics {
class PvpLeaderboardActionAnalyticsHandler;
}

namespace brevok::Pvp {

class PvpLevelsSystem;
class PvpPlayerDataController;

class PvpController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<PvpLevelsSystem&, Gameplays::ILevelController&, Gameplays::GameplayStateController&,
                             PvpPlayerDataController&, Analytics::PvpLeaderboardActionAnalyticsHandler&>;
    PvpController(PvpLevelsSystem& levels, Gameplays::ILevelController& levelController,
                  Gameplays::GameplayStateController& gameplayState, PvpPlayerDataController& player,
                  Analytics::PvpLeaderboardActionAnalyticsHandler& leaderboardAnalytics);
    PvpController(const PvpController&) = delete;
    PvpController& operator=(const PvpController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The battle's current game mode is PVP.
    [[nodiscard]] bool IsPvpLevel() const;
    // False from StartPvpLevel until the chosen level is instantiated.
    [[nodiscard]] bool IsPvpLevelReady() const { return _isPvpLevelReady; }
    [[nodiscard]] bool IsActive() const { return true; }

    void StartPvpLevel();

private:
    void OnLevelInstantiated(const std::string& levelId);

    PvpLevelsSystem& _levels;
    Gameplays::ILevelController& _levelController;
    Gameplays::GameplayStateController& _gameplayState;
    PvpPlayerDataController& _player;
    Analytics::PvpLeaderboardActionAnalyticsHandler& _leaderboardAnalytics;
    platform::SubscriptionBag _subscriptions;
    std::optional<std::string> _chosenLevelId;
    bool _isPvpLevelReady = false;
};

}  // namespace brevok::Pvp
