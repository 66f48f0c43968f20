// Queues the offer for presentation and waits for a popup to open it; leaves for expired or reset when the
// targets are lost, and for expired at an absolute duration's end. Leaving stamps the first-shown time.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::OfferSystem {
class OfferPresentationQueue;
class OfferTimeScheduler;

class OfferSystemReadyToShowState final : public BaseOfferSystemState {
public:
    using Inject = platform::di::Inject<OfferPresentationQueue&, OfferTimeScheduler&,
                                        Dravik::AppInfo::IDateTimeProvider&>;
    OfferSystemReadyToShowState(OfferPresentationQueue& queue, OfferTimeScheduler& scheduler,
                                Dravik::AppInfo::IDateTimeProvider& dateTimeProvider)
        : _queue(queue), _scheduler(scheduler), _dateTimeProvider(dateTimeProvider) {}

    [[nodiscard]] std::string_view GetStateId() const override { return "ready_to_show"; }
    void InternalExit() override;
    platform::Task<void> ProcessState() override;

private:
    OfferPresentationQueue& _queue;
    OfferTimeScheduler& _scheduler;
    Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
};

}  // namespace brevok::OfferSystem
