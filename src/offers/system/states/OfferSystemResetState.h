// Clears the offer's cycle: triggers and targets reset, the shown flag cleared, the offer out of the queue
// and the buttons; then cooldown.
#pragma once

#include "offers/system/states/BaseOfferSystemState.h"

#include "platform/di/Inject.h"

namespace brevok::OfferSystem {
class OfferPresentationQueue;
class OfferButtonsDisplayRegistry;

class OfferSystemResetState final : public BaseOfferSystemState {
public:
    using Inject = platform::di::Inject<OfferPresentationQueue&, OfferButtonsDisplayRegistry&>;
    OfferSystemResetState(OfferPresentationQueue& queue, OfferButtonsDisplayRegistry& buttons)
        : _queue(queue), _buttons(buttons) {}

    [[nodiscard]] std::string_view GetStateId() const override { return "reset"; }
    platform::Task<void> ProcessState() override;

private:
    OfferPresentationQueue& _queue;
    OfferButtonsDisplayRegistry& _buttons;
};

}  // namespace brevok::OfferSystem
