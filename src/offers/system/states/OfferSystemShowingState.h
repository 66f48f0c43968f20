// The offer's popup is open: stamps the last-shown time and waits out the duration (at once for a flash
// offer), then moves on to shown. Leaving marks the offer shown in this cycle.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

#include <optional>

#include "platform/async/CancellationTokenSource.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::OfferSystem {
class OfferTimeScheduler;

class OfferSystemShowingState final : public BaseOfferSystemState {
public:
    using Inject = platform::di::Inject<OfferTimeScheduler&, Dravik::AppInfo::IDateTimeProvider&>;
    OfferSystemShowingState(OfferTimeScheduler& scheduler,
                            Dravik::AppInfo::IDateTimeProvider& dateTimeProvider)
        : _scheduler(scheduler), _dateTimeProvider(dateTimeProvider) {}

    [[nodiscard]] std::string_view GetStateId() const override { return "showing"; }
    void InternalExit() override;
    platform::Task<void> ProcessState() override;

private:
    OfferTimeScheduler& _scheduler;
    Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
    std::optional<platform::CancellationTokenSource> _child;
};

}  // namespace brevok::OfferSystem
