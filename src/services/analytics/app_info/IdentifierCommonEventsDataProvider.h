// Adds the tester flag ("is_tester") to every event. Bound with initialize order -100, ahead of
// the other providers.
#pragma once

#include "app/info/identifier/IIdentifierProvider.h"
#include "platform/di/Inject.h"
#include "services/analytics/app_info/IdentifierAnalyticsEventData.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"

namespace Dravik::Analytics {

// Supplies the tester flag through one record that is refreshed and reused for every request.
class IdentifierCommonEventsDataProvider final : public BaseCommonEventsDataProvider {
public:
    using Inject = platform::di::Inject<CommonEventsDataController&, AppInfo::IIdentifierProvider&>;
    IdentifierCommonEventsDataProvider(CommonEventsDataController& controller,
                                       AppInfo::IIdentifierProvider& identifier)
        : BaseCommonEventsDataProvider(controller), _identifier(identifier) {}

protected:
    bool TryAddEventsDataInternal(AnalyticsEventsList& eventsData) override {
        // Read anew on each call, so a flag that changes while the app runs reaches later events.
        _record.SetIsTester(_identifier.IsTester());
        // The list gets the address of a member, so it must not be used after this provider is
        // gone.
        eventsData.push_back(&_record);
        return true;
    }

private:
    AppInfo::IIdentifierProvider& _identifier;
    IdentifierAnalyticsEventData _record{false};
};

}  // namespace Dravik::Analytics
