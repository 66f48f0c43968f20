// Adds the saved session block ("session_number", "day_number") to every event when it loads, and
// nothing when it does not.
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "services/analytics/app_info/SessionInfoAnalyticsEventData.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace Dravik::Analytics {

class SessionInfoAnalyticsCommonEventsDataProvider final : public BaseCommonEventsDataProvider {
public:
    using Inject = platform::di::Inject<CommonEventsDataController&, AnalyticsEventsDataSaver&>;
    SessionInfoAnalyticsCommonEventsDataProvider(CommonEventsDataController& controller,
                                                 AnalyticsEventsDataSaver& saver)
        : BaseCommonEventsDataProvider(controller), _saver(saver) {}

protected:
    bool TryAddEventsDataInternal(AnalyticsEventsList& eventsData) override {
        // Held until the next event, so the record outlives the call that uses it.
        if (!_saver.TryLoadEventData(SessionInfoAnalyticsEventData::SavedBlockKey, _current)) {
            return false;
        }
        eventsData.push_back(_current.get());
        return true;
    }

private:
    AnalyticsEventsDataSaver& _saver;
    std::shared_ptr<SessionInfoAnalyticsEventData> _current;
};

}  // namespace Dravik::Analytics
