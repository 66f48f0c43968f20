// A regular event (the region rush) the player takes part in; type and league in lower case.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {

class RegularEventAnalyticsEventData final : public BaseAnalyticsEventData {
public:
    RegularEventAnalyticsEventData(std::string eventType, std::string eventLeague, int eventCount)
        : _eventType(std::move(eventType)), _eventLeague(std::move(eventLeague)), _eventCount(eventCount) {}

    void GetData(AnalyticsParameters& data) const override;

private:
    std::string _eventType;
    std::string _eventLeague;
    int _eventCount = 0;
};

}  // namespace Dravik::Analytics
