// One reward of an active collection's road: its config, its state and the state's saved key,
// "trophy_reward__" + collection id + "_" + reward id, holding the state's member name. A missing
// or empty text loads as LOCKED; a text naming no state is logged with its key and loads as LOCKED.
// Save writes the key without committing: the operation that changed the state commits it, with
// everything else it changed.
#pragma once

#include <memory>
#include <string>

#include "quests/trophy_road/config/ETrophyRewardState.h"
#include "quests/trophy_road/config/TrophyRoadRewardConfig.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::Quests::TrophyRoad {

class TrophyRoadUnreachablePointsProvider;

class TrophyRoadRewardWrapper {
public:
    struct PrefsKeys {
        static constexpr const char* trophy_reward_prefix = "trophy_reward_";
    };

    // The config must outlive the wrapper.
    TrophyRoadRewardWrapper(const TrophyRoadRewardConfig& rewardConfig, std::string collectionId,
                            const TrophyRoadUnreachablePointsProvider& unreachablePointsProvider,
                            platform::ISettingsStore& store);
    TrophyRoadRewardWrapper(const TrophyRoadRewardWrapper&) = delete;
    TrophyRoadRewardWrapper& operator=(const TrophyRoadRewardWrapper&) = delete;

    [[nodiscard]] const std::string& Id() const { return _rewardConfig.Id(); }
    [[nodiscard]] const std::string& CollectionId() const { return _collectionId; }
    [[nodiscard]] ETrophyRewardState State() const { return _state; }
    // Null when the reward grants nothing.
    [[nodiscard]] const std::shared_ptr<const TrophyRoadRewardsData>& RewardsData() const {
        return _rewardConfig.RewardsData();
    }
    [[nodiscard]] int PointsToClaim() const { return GetPointsToClaim(); }
    // The configured threshold lowered by the collection's unreachable points; may be 0 or negative.
    [[nodiscard]] int GetPointsToClaim() const;
    [[nodiscard]] std::string GetPrefsKey() const;

    // Reads the saved state.
    void Load();
    // Writes the state's name (not committed).
    void Save();
    // Sets the state and writes it (not committed).
    void ChangeState(ETrophyRewardState state);

private:
    const TrophyRoadRewardConfig& _rewardConfig;
    std::string _collectionId;
    const TrophyRoadUnreachablePointsProvider& _unreachablePointsProvider;
    platform::ISettingsStore& _store;
    ETrophyRewardState _state = ETrophyRewardState::LOCKED;
};

}  // namespace Dravik::Quests::TrophyRoad
