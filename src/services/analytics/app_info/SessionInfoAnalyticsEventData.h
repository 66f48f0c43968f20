// The session as common parameters: "session_number" and "day_number". Kept as a saved block
// (sub-key "dravik.session_info.event_data") so events of the next run carry it before the session
// provider has started.
#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/saves/ISerializedAnalyticsEventData.h"

namespace Dravik::Analytics {

class SessionInfoAnalyticsEventData final : public BaseAnalyticsEventData,
                                            public ISerializedAnalyticsEventData {
public:
    static constexpr std::string_view SavedBlockKey = "dravik.session_info.event_data";

    SessionInfoAnalyticsEventData() = default;
    SessionInfoAnalyticsEventData(std::int32_t sessionNumber, std::int32_t dayNumber)
        : _sessionNumber(sessionNumber), _dayNumber(dayNumber) {}

    void GetData(AnalyticsParameters& data) const override {
        data.Set("session_number", _sessionNumber);
        data.Set("day_number", _dayNumber);
    }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(SessionInfoAnalyticsEventData, _sessionNumber, _dayNumber)

private:
    std::int32_t _sessionNumber = 0;
    std::int32_t _dayNumber = 0;
};

}  // namespace Dravik::Analytics
