// Adds the playtime in whole minutes ("playtime") to every event; asking for it also counts the
// time so far and writes the total when it has grown by a minute.
#pragma once

#include "app/info/playtime/PlaytimeAnalyticsHandler.h"
#include "platform/di/Inject.h"
#include "services/analytics/app_info/PlaytimeAnalyticsEventData.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"

namespace Dravik::Analytics {

class PlaytimeCommonEventsDataProvider final : public BaseCommonEventsDataProvider {
public:
    using Inject = platform::di::Inject<CommonEventsDataController&, AppInfo::PlaytimeAnalyticsHandler&>;
    PlaytimeCommonEventsDataProvider(CommonEventsDataController& controller,
                                     AppInfo::PlaytimeAnalyticsHandler& playtime)
        : BaseCommonEventsDataProvider(controller), _playtime(playtime) {}

protected:
    bool TryAddEventsDataInternal(AnalyticsEventsList& eventsData) override {
        // Records are read during the call only, so the one record is brought up to date in place.
        _record.PlaytimeMinutes = static_cast<std::int64_t>(_playtime.GetPlaytime() / 60.0f);
        eventsData.push_back(&_record);
        return true;
    }

private:
    AppInfo::PlaytimeAnalyticsHandler& _playtime;
    PlaytimeAnalyticsEventData _record{0};
};

}  // namespace Dravik::Analytics
