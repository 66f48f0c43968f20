// The base of a tooltip collector for one reward item type T: answers for items of type T only.
#pragma once

#include <type_traits>

#include "quests/trophy_road/config/BaseTrophyRoadRewardData.h"
#include "quests/trophy_road/tooltips/ITrophyRewardTooltipDataCollector.h"

namespace Dravik::Quests::Tooltips {

// Matching uses the item's runtime type, so an object of a class derived from T is accepted too. A
// subclass supplies only the row, through GetTooltipData; whether the item is answered is decided
// here.
template <class T>
class BaseTrophyRewardTooltipBehaviour : public ITrophyRewardTooltipDataCollector {
    static_assert(std::is_base_of_v<TrophyRoad::BaseTrophyRoadRewardData, T>,
                  "a tooltip collector reads trophy reward items");

public:
    bool TryGetTooltipData(const TrophyRoad::BaseTrophyRoadRewardData& data,
                           Dravik::Tooltips::TooltipData& tooltipData) override {
        const T* typed = dynamic_cast<const T*>(&data);
        if (typed == nullptr) {
            // Reset on a refusal, so a caller that reuses one row object does not keep the
            // previous item's contents.
            tooltipData = {};
            return false;
        }
        tooltipData = GetTooltipData(*typed);
        return true;
    }
    // Chosen at compile time when the caller already holds a T: no cast is needed and the answer
    // is always true.
    bool TryGetTooltipData(const T& data, Dravik::Tooltips::TooltipData& tooltipData) {
        tooltipData = GetTooltipData(data);
        return true;
    }

protected:
    [[nodiscard]] virtual Dravik::Tooltips::TooltipData GetTooltipData(const T& data) = 0;
};

}  // namespace Dravik::Quests::Tooltips
