// Adds the saved A/B group ("ab_group") to every event while the player is in a group.
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"
#include "services/analytics/remote_configs/ABTestingGroupEventData.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace Dravik::Analytics {

// Loads the saved group block and lends it to the list of common event data. When no block can be
// loaded, it adds nothing and returns false, so events carry no group parameter from here.
class AbTestingGroupCommonEventsDataProvider final : public BaseCommonEventsDataProvider {
public:
    using Inject = platform::di::Inject<CommonEventsDataController&, AnalyticsEventsDataSaver&>;
    AbTestingGroupCommonEventsDataProvider(CommonEventsDataController& controller,
                                           AnalyticsEventsDataSaver& saver)
        : BaseCommonEventsDataProvider(controller), _saver(saver) {}

protected:
    bool TryAddEventsDataInternal(AnalyticsEventsList& eventsData) override {
        if (!_saver.TryLoadEventData(ABTestingGroupEventData::SavedBlockKey, _current)) {
            return false;
        }
        // The list receives a raw pointer, so _current must keep the record alive while the list
        // is in use. A later load into _current may release the record, so the pointer should not
        // be kept beyond that.
        eventsData.push_back(_current.get());
        return true;
    }

private:
    AnalyticsEventsDataSaver& _saver;
    std::shared_ptr<ABTestingGroupEventData> _current;
};

}  // namespace Dravik::Analytics
