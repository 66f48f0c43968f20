// A source of tooltip rows for trophy-road reward items of one kind: every bound collector is asked
// for every item of a locked reward, and each row it gives becomes one line of the tooltip.
#pragma once

#include "menu/ui_kit/TooltipData.h"

namespace Dravik::Quests::TrophyRoad {
class BaseTrophyRoadRewardData;
}

namespace Dravik::Quests::Tooltips {

class ITrophyRewardTooltipDataCollector {
public:
    virtual ~ITrophyRewardTooltipDataCollector() = default;
    // The item's row when the item is of this collector's kind.
    virtual bool TryGetTooltipData(const TrophyRoad::BaseTrophyRoadRewardData& data,
                                   Dravik::Tooltips::TooltipData& tooltipData) = 0;
};

}  // namespace Dravik::Quests::Tooltips
