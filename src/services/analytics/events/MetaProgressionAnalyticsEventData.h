// Progress in a meta feature (idle earnings, albums, quests); id, type and action in lower case.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class MetaProgressionAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    MetaProgressionAnalyticsEventData() = default;
    MetaProgressionAnalyticsEventData(std::string id, std::string type, int progress, std::string action, int time, int seasonNum)
        : Id(std::move(id)), Type(std::move(type)), Progress(progress), Action(std::move(action)), Time(time), SeasonNum(seasonNum) {}

    void GetData(AnalyticsParameters& data) const override;

    std::string Id;
    std::string Type;
    int Progress = 0;
    std::string Action;
    int Time = 0;
    int SeasonNum = 0;
};

}  // namespace Dravik::Analytics
