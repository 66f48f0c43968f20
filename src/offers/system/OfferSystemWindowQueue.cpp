/*
 * Shows queued offers as a chain of popups and then tells the menu's queue that it is done. Run
 * waits for the frame's end and starts ShowNext, which each popup's callback calls again until
 * CanShowOffer refuses. Complete then hands control back.
 */
#include "offers/system/OfferSystemWindowQueue.h"

#include <utility>

#include "offers/system/OfferPresentationQueue.h"
#include "offers/system/OfferSystemConfig.h"
#include "offers/system/OfferSystemWindowSlot.h"
#include "offers/system/OffersPopupController.h"
#include "platform/async/FrameAwaitables.h"

namespace brevok::OfferSystem {

OfferSystemWindowQueue::~OfferSystemWindowQueue() {
    _lifetime.Cancel();
}

void OfferSystemWindowQueue::Initialize() {
    if (_slot != nullptr) {
        _slot->Attach(*this);
    }
}

void OfferSystemWindowQueue::Dispose() {
    // Cancelled first, so a run still waiting for the frame's end does not open popups in a scene
    // that is going.
    _lifetime.Cancel();
    if (_slot != nullptr) {
        _slot->Detach(*this);
    }
    // The menu's queue waits for this window; a scene that goes ends its run.
    Complete();
}

void OfferSystemWindowQueue::RequestShowWindow(std::function<void()> completed, std::string_view) {
    _run = Run(std::move(completed), _lifetime.Token());
}

platform::Task<void> OfferSystemWindowQueue::Run(std::function<void()> completed,
                                                 platform::CancellationToken token) {
    co_await platform::WaitEndOfFrame(token);
    _completed = std::move(completed);
    _shownInARow = 0;
    ShowNext();
}

bool OfferSystemWindowQueue::CanShowOffer() const {
    // With a limit of 2, counts 0, 1 and 2 pass and 3 stops.
    return _queue.HasOffers(Placement) && _config.MaxOffersInQueueToShow() >= _shownInARow;
}

void OfferSystemWindowQueue::ShowNext() {
    while (CanShowOffer()) {
        OfferDefinition& definition = _queue.Peek(Placement);
        // Nothing here removes an offer from the queue; the loop relies on Show doing so, also
        // when it returns false.
        if (_popups.Show(definition, Placement, [this](OfferDefinition&) {
                ++_shownInARow;
                ShowNext();
            })) {
            return;
        }
    }
    Complete();
}

void OfferSystemWindowQueue::Complete() {
    // Cleared before the call, so completion is reported once even if the callback starts another
    // run.
    std::function<void()> completed = std::exchange(_completed, nullptr);
    if (completed) {
        completed();
    }
}

}  // namespace brevok::OfferSystem
