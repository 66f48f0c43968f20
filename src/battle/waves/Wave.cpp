/*
 * Keeps a wave's members as an ordered list of spawn records it does not own, with the left end at
 * the front. Wave objects are recycled, so Setup must run before each new use. Remove tells the
 * caller whether the fighter was a member, which FighterWaveSystem needs to notice a wave's last
 * loss.
 */
#include "battle/waves/Wave.h"

#include <algorithm>

#include "battle/fighters/FighterSpawnInfo.h"

namespace brevok::Gameplays {

namespace {
// Five units fill a wave, so three more can join before the list has to grow.
constexpr std::size_t ReservedFighters = 8;
constexpr std::size_t ReservedListeners = 2;
}  // namespace

Wave::Wave() {
    _sortedFighters.reserve(ReservedFighters);
    Cleared.Reserve(ReservedListeners);
}

void Wave::Setup(int id, app::PlayerType owner, float stepDistance, int unitsPerWave) {
    // A reused wave starts with no listener of its former life.
    Cleared.Clear();
    _id = id;
    _owner = owner;
    _stepDistance = stepDistance;
    _unitsPerWave = unitsPerWave;
    _sortedFighters.clear();
}

void Wave::AddAdditionalFighter(FighterSpawnInfo& duplicate, bool isLeft) {
    if (isLeft) {
        _sortedFighters.insert(_sortedFighters.begin(), &duplicate);
    } else {
        _sortedFighters.push_back(&duplicate);
    }
}

bool Wave::Remove(const Fighter& fighter) {
    auto it = std::find_if(_sortedFighters.begin(), _sortedFighters.end(),
                           [&fighter](const FighterSpawnInfo* info) { return info->TheFighter == &fighter; });
    if (it == _sortedFighters.end()) {
        return false;
    }
    // Erasing keeps the others in order, so FirstFighter and LastFighter still give the two ends.
    _sortedFighters.erase(it);
    return true;
}

FighterSpawnInfo* Wave::FirstFighter() const {
    return _sortedFighters.empty() ? nullptr : _sortedFighters.front();
}

FighterSpawnInfo* Wave::LastFighter() const {
    return _sortedFighters.empty() ? nullptr : _sortedFighters.back();
}

}  // namespace brevok::Gameplays
