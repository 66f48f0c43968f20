// The race's read side for windows and analytics: times, the current stage, the win streak, the
// rivals and the player's place.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace brevok::RegionRush {

// Forward declarations are enough because this header only names these types in references and in
// a span of pointers. Code that reads a rival or the stage data needs the full definitions.
class RegionRushTimerSystem;
class RegionRushStageController;
class RegionRushConfigWrapper;
class RegionRushBotDataContainer;
class RegionRushPlayerWinStreakSystem;
class RegionRushLeaderboardDataWrapper;
struct RegionRushStageData;

// Owns nothing and holds const references, so the five objects behind it must outlive it.
class RegionRushDataProvider final {
public:
    using Inject = platform::di::Inject<const RegionRushTimerSystem&, const RegionRushStageController&,
                                        const RegionRushConfigWrapper&, const RegionRushBotDataContainer&,
                                        const RegionRushPlayerWinStreakSystem&>;
    RegionRushDataProvider(const RegionRushTimerSystem& timer, const RegionRushStageController& stages,
                           const RegionRushConfigWrapper& config, const RegionRushBotDataContainer& bots,
                           const RegionRushPlayerWinStreakSystem& winStreak)
        : _timer(timer), _stages(stages), _config(config), _bots(bots), _winStreak(winStreak) {}

    [[nodiscard]] app::DateTime StartStageTime() const;
    [[nodiscard]] app::DateTime NextResetTime() const;
    // The reference belongs to the stage that is current at the call; ask again after the stage
    // changes.
    [[nodiscard]] const RegionRushStageData& GetCurrentStageData() const;
    // The count that RegionRushFlowController's win check compares with the stage's LevelsInStage.
    [[nodiscard]] int GetWinStreakLevel() const;
    // Ticks until the next reset, never negative.
    [[nodiscard]] std::int64_t GetEstimateFinishTime() const;
    // While the timer reports this request, moving on from a stage leads back to stage index 0
    // instead of the next one.
    [[nodiscard]] bool IsResetByTimeRequested() const;
    // A view that does not own the rivals, so it should not be kept across changes to them.
    [[nodiscard]] std::span<const std::unique_ptr<RegionRushLeaderboardDataWrapper>> GetBotsData() const;
    // Stage index + 1.
    [[nodiscard]] int GetCurrentStageNumber() const;
    // Depends on the live win streak and rivals, so read it before a reset.
    [[nodiscard]] int GetCurrentPlace() const;
    [[nodiscard]] int GetSecondsFromStart() const;

private:
    const RegionRushTimerSystem& _timer;
    const RegionRushStageController& _stages;
    const RegionRushConfigWrapper& _config;
    const RegionRushBotDataContainer& _bots;
    const RegionRushPlayerWinStreakSystem& _winStreak;
};

}  // namespace brevok::RegionRush
