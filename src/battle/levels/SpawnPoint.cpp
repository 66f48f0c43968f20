/*
 * Turns a point's spawn type, the owners already placed and the remaining bots into one owner,
 * where Neutral means the point stays unused.
 */
#include "battle/levels/SpawnPoint.h"

#include "battle/buildings/Building.h"

namespace brevok::Gameplays {

using app::PlayerType;

PlayerType SpawnPoint::GetNewOwner(const std::set<PlayerType>& usedOwners,
                                   const std::vector<PlayerType>& bots) const {
    const bool playerUsed = usedOwners.contains(PlayerType::Player);
    // Gives the front bot without removing it; the caller must drop it from the list before asking
    // the next point.
    auto firstBot = [&] { return bots.empty() ? PlayerType::Neutral : bots.front(); };
    switch (_spawnType) {
        case ESpawnType::Player:
            return PlayerType::Player;
        case ESpawnType::PlayerOrBot:
            return playerUsed ? firstBot() : PlayerType::Player;
        case ESpawnType::Bot:
            return firstBot();
        case ESpawnType::PlayerButOnlyOnePoint:
            return playerUsed ? PlayerType::Neutral : PlayerType::Player;
    }
    return PlayerType::Neutral;
}

PlayerType SpawnPoint::SetOwner(const std::set<PlayerType>& usedOwners, const std::vector<PlayerType>& bots) {
    const PlayerType owner = GetNewOwner(usedOwners, bots);
    // A neutral result leaves the building and _selected as they were.
    if (owner != PlayerType::Neutral) {
        _selected = _building;
        _building->SetStartOwner(owner);
    }
    return owner;
}

}  // namespace brevok::Gameplays
