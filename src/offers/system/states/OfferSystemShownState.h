// The offer's display period: while its targets hold it has a menu button until the duration ends, then
// expires. Leaving takes it out of the queue and the buttons.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

#include <optional>

#include "platform/async/CancellationTokenSource.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::OfferSystem {
class OfferButtonsDisplayRegistry;
class OfferPresentationQueue;
class OfferTimeScheduler;

class OfferSystemShownState final : public BaseOfferSystemState {
public:
    using Inject = platform::di::Inject<OfferTimeScheduler&, OfferPresentationQueue&,
                                        OfferButtonsDisplayRegistry&, Dravik::AppInfo::IDateTimeProvider&>;
    OfferSystemShownState(OfferTimeScheduler& scheduler, OfferPresentationQueue& queue,
                          OfferButtonsDisplayRegistry& buttons,
                          Dravik::AppInfo::IDateTimeProvider& dateTimeProvider)
        : _scheduler(scheduler), _queue(queue), _buttons(buttons), _dateTimeProvider(dateTimeProvider) {}

    [[nodiscard]] std::string_view GetStateId() const override { return "shown"; }
    void InternalExit() override;
    platform::Task<void> ProcessState() override;

private:
    OfferTimeScheduler& _scheduler;
    OfferPresentationQueue& _queue;
    OfferButtonsDisplayRegistry& _buttons;
    Dravik::AppInfo::IDateTimeProvider& _dateTimeProvider;
    std::optional<platform::CancellationTokenSource> _child;
};

}  // namespace brevok::OfferSystem
