// The base of every common-parameter provider: it registers with the controller when the container
// initializes it and unregisters when the container disposes it. Subclasses append their records in
// TryAddEventsDataInternal; an override of InitializeInternal or DisposeInternal calls the base.
#pragma once

#include "platform/di/Hooks.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/common/ICommonEventsDataProvider.h"

namespace Dravik::Analytics {

class BaseCommonEventsDataProvider : public ICommonEventsDataProvider,
                                     public platform::di::IInitializable,
                                     public platform::di::IDisposable {
public:
    explicit BaseCommonEventsDataProvider(CommonEventsDataController& commonEventsDataController)
        : _commonEventsDataController(commonEventsDataController) {}
    BaseCommonEventsDataProvider(const BaseCommonEventsDataProvider&) = delete;
    BaseCommonEventsDataProvider& operator=(const BaseCommonEventsDataProvider&) = delete;

    bool TryAddEventsData(AnalyticsEventsList& eventsData) final {
        return TryAddEventsDataInternal(eventsData);
    }
    void Initialize() final { InitializeInternal(); }
    void Dispose() final { DisposeInternal(); }

protected:
    virtual void InitializeInternal() { _commonEventsDataController.RegisterProvider(*this); }
    virtual void DisposeInternal() { _commonEventsDataController.UnregisterProvider(*this); }
    virtual bool TryAddEventsDataInternal(AnalyticsEventsList& eventsData) = 0;

    CommonEventsDataController& _commonEventsDataController;
};

}  // namespace Dravik::Analytics
