/*
 * Looks an owner up by scanning Players from the front, so asking again for the same owner returns
 * the entry made before instead of adding a duplicate.
 */
#include "battle/debug/AutoBattlerLevelStateData.h"

#include <algorithm>

namespace brevok::Gameplays {

AutoBattlerLevelStateData::PlayerData& AutoBattlerLevelStateData::GetPlayerData(app::PlayerType owner) {
    const auto found = std::find_if(Players.begin(), Players.end(),
                                    [owner](const PlayerData& data) { return data.Owner == owner; });
    if (found != Players.end()) {
        return *found;
    }
    PlayerData& added = Players.emplace_back();
    added.Owner = owner;
    return added;
}

}  // namespace brevok::Gameplays
