/*
 * Owns the rival records behind stable heap objects and joins them into one JSON text for the
 * settings store.
 */
#include "pvp/region_rush/rivals/RegionRushBotDataContainer.h"

namespace brevok::RegionRush {

RegionRushLeaderboardDataWrapper* RegionRushBotDataContainer::Get(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= _bots.size()) {
        return nullptr;
    }
    return _bots[static_cast<std::size_t>(slot)].get();
}

// Replaces all rivals, so pointers from Get and spans from BotsData taken earlier must not be used
// afterwards.
void RegionRushBotDataContainer::SetData(std::vector<RegionRushLeaderboardData> data) {
    _bots.clear();
    _bots.reserve(data.size());
    for (auto& record : data) {
        _bots.push_back(std::make_unique<RegionRushLeaderboardDataWrapper>(std::move(record)));
    }
}

// The returned reference points at the shared buffer and the next call overwrites it. Two rivals
// give {"Items":[a,b]}.
const std::string& RegionRushBotDataContainer::GetSerializedData() {
    _text.clear();
    if (_bots.empty()) {
        return _text;
    }
    _text.append("{\"Items\":[");
    for (std::size_t i = 0; i < _bots.size(); ++i) {
        if (i > 0) {
            _text.push_back(',');
        }
        AppendJson(_bots[i]->RegionRushLeaderboardData(), _text);
    }
    _text.append("]}");
    return _text;
}

}  // namespace brevok::RegionRush
