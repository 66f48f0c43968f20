// Stops observing the offer's conditions for its cooldown (none while never shown), then observes them again
// and moves on to trackers.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

#include "platform/di/Inject.h"

namespace brevok::OfferSystem {
class OfferTimeScheduler;

class OfferSystemCooldownState final : public BaseOfferSystemState {
public:
    using Inject = platform::di::Inject<OfferTimeScheduler&>;
    explicit OfferSystemCooldownState(OfferTimeScheduler& scheduler) : _scheduler(scheduler) {}

    [[nodiscard]] std::string_view GetStateId() const override { return "cooldown"; }
    platform::Task<void> ProcessState() override;

private:
    OfferTimeScheduler& _scheduler;
};

}  // namespace brevok::OfferSystem
