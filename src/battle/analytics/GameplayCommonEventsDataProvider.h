// Adds the campaign's "level_common" block (level number, prepared battles, location loop) to every
// event sent with common parameters, once a campaign battle has saved it; before that it adds
// nothing. Main thread.
#pragma once

#include <memory>

#include "platform/di/Inject.h"
#include "services/analytics/common/BaseCommonEventsDataProvider.h"

namespace Dravik::Analytics {
class AnalyticsEventsDataSaver;
}

namespace brevok::Gameplays::Analytics {

class LevelCommonAnalyticsEventData;

class GameplayCommonEventsDataProvider final : public Dravik::Analytics::BaseCommonEventsDataProvider {
public:
    using Inject = platform::di::Inject<Dravik::Analytics::CommonEventsDataController&,
                                        Dravik::Analytics::AnalyticsEventsDataSaver&>;
    GameplayCommonEventsDataProvider(Dravik::Analytics::CommonEventsDataController& controller,
                                     Dravik::Analytics::AnalyticsEventsDataSaver& saver)
        : BaseCommonEventsDataProvider(controller), _saver(saver) {}

protected:
    // The saved block, kept until the next call so the record outlives the event; false when the
    // block was never saved.
    bool TryAddEventsDataInternal(Dravik::Analytics::AnalyticsEventsList& eventsData) override;

private:
    Dravik::Analytics::AnalyticsEventsDataSaver& _saver;
    std::shared_ptr<LevelCommonAnalyticsEventData> _record;
};

}  // namespace brevok::Gameplays::Analytics
