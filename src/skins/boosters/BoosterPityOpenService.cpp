/*
 * Builds one pity request from a booster's reward rows, has the roller draw from it and turns the
 * returned ids back into row pointers. The request is a member refilled by each Open, with item i
 * always standing for row i, and the lookup at the end depends on that.
 */
#include "skins/boosters/BoosterPityOpenService.h"

#include <algorithm>

#include "skins/boosters/PityTimerProvider.h"

namespace brevok::Boosters {

// The row index keeps two rows with the same reward apart: row 2 of booster "a" with reward "b"
// becomes "2_a_b".
std::string BoosterPityEntryIdBuilder::Create(int rowIndex, std::string_view boosterId, std::string_view rewardId) {
    std::string id = std::to_string(rowIndex);
    id += '_';
    id += boosterId;
    id += '_';
    id += rewardId;
    return id;
}

std::vector<const BoosterDropRewardData*> BoosterPityOpenService::Open(const BoosterConfig& config) {
    const std::vector<BoosterDropRewardData>& rows = config.DropsData().Rewards();
    _request.PoolId = config.Id();
    _request.RollsCount = RollDropsCount(config.DropsData().RollsCountRange());
    _request.Items.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        _request.Items.push_back({BoosterPityEntryIdBuilder::Create(static_cast<int>(i), config.Id(), rows[i].RewardId()),
                                  rows[i].Weight(), rows[i].PityTimer()});
    }
    const std::vector<std::string> dropped = _pityTimerProvider.Open(_request);
    std::vector<const BoosterDropRewardData*> result;
    result.reserve(dropped.size());
    for (const std::string& id : dropped) {
        const int index = _request.IndexOfId(id);
        // An id that is not in the request is skipped, so the result can be shorter than the drawn
        // list.
        if (index >= 0) {
            result.push_back(&rows[static_cast<std::size_t>(index)]);
        }
    }
    return result;
}

int BoosterPityOpenService::RollDropsCount(const BoosterRange& range) {
    if (range.max <= range.min) {
        return range.min;
    }
    // The upper bound is exclusive, hence the + 1: a range of 1 to 3 calls Range(1, 4).
    return _random.Range(range.min, range.max + 1);
}

}  // namespace brevok::Boosters
