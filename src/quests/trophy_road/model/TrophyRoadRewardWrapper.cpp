/*
 * Keeps one reward's state in memory and mirrors it as text in the settings store. Load fills the
 * state from the store, and ChangeState sets it and writes it through Save.
 */
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "quests/trophy_road/model/TrophyRoadUnreachablePointsProvider.h"

namespace Dravik::Quests::TrophyRoad {

TrophyRoadRewardWrapper::TrophyRoadRewardWrapper(
    const TrophyRoadRewardConfig& rewardConfig, std::string collectionId,
    const TrophyRoadUnreachablePointsProvider& unreachablePointsProvider, platform::ISettingsStore& store)
    : _rewardConfig(rewardConfig),
      _collectionId(std::move(collectionId)),
      _unreachablePointsProvider(unreachablePointsProvider),
      _store(store) {}

// Worked out on each call, so a threshold changed in place by the sheet takes effect at once. A
// threshold of 30 with 10 unreachable points gives 20.
int TrophyRoadRewardWrapper::GetPointsToClaim() const {
    return _rewardConfig.PointsToClaim() - _unreachablePointsProvider.GetUnreachablePoints(_collectionId);
}

std::string TrophyRoadRewardWrapper::GetPrefsKey() const {
    // The prefix already ends in an underscore, so collection "daily_quest" and reward "r1" give
    // "trophy_reward__daily_quest_r1". Changing this text would orphan saved states.
    return std::string(PrefsKeys::trophy_reward_prefix) + "_" + _collectionId + "_" + Id();
}

void TrophyRoadRewardWrapper::Load() {
    const std::string key = GetPrefsKey();
    const std::string text = _store.GetString(key);
    // Set before the checks, so both early returns leave LOCKED even if the wrapper held another
    // state.
    _state = ETrophyRewardState::LOCKED;
    if (text.empty()) {
        return;
    }
    ETrophyRewardState saved = ETrophyRewardState::LOCKED;
    // NONE is a member name and parses, so it needs its own test.
    if (!TryParse(text, saved) || saved == ETrophyRewardState::NONE) {
        platform::Log::Warning("TrophyRoadRewardWrapper", "Load",
                               "'" + key + "' holds '" + text + "', which names no reward state; LOCKED");
        return;
    }
    _state = saved;
}

void TrophyRoadRewardWrapper::Save() {
    _store.SetString(GetPrefsKey(), ToString(_state));
}

void TrophyRoadRewardWrapper::ChangeState(ETrophyRewardState state) {
    _state = state;
    Save();
}

}  // namespace Dravik::Quests::TrophyRoad
