/*
 * Carries a presentation through a chain of popup callbacks that share one completion slot. Show
 * gives the popup a callback for the close reason and one for its completion; whichever takes the
 * function out of the slot leaves it empty for the other. The confirmation's answer then either
 * runs that function or passes it into a new Show. Callbacks test _alive before they use the
 * presenter.
 */
#include "offers/ui/OffersPopupPresenter.h"

#include <utility>

#include "menu/shell/PopupDISpawnService.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "offers/core/OfferDefinition.h"
#include "offers/system/OfferSystemAnalytics.h"
#include "offers/ui/UIDoNotMissOutView.h"
#include "offers/ui/UIOfferPopup.h"
#include "platform/core/Log.h"

namespace brevok::OfferSystem::UI {

using UIKit::EOfferPopupCloseReason;

// Destroying _alive expires the weak pointers held by popup callbacks, which then return without
// doing anything.
OffersPopupPresenter::~OffersPopupPresenter() = default;

// CLICKED asks the model; for another reason the model is not even consulted.
bool OffersPopupPresenter::ShouldShowConfirmOnClosePopup(EOfferPopupCloseReason reason, const OfferUIModel& model) {
    return reason == EOfferPopupCloseReason::CLICKED && model.ShouldConfirmOnClose();
}

void OffersPopupPresenter::Show(OfferDefinition& definition, const OfferUIModel& model, std::string_view placement,
                                std::function<void()> completed) {
    UIOfferPopup* popup = _popups.SpawnPopup<UIOfferPopup>(model.PopupName(), true);
    if (popup == nullptr) {
        platform::Log::Error("OffersPopupPresenter", "Show",
                             "the popup '" + model.PopupName() + "' of offer " + model.Id() +
                                 " could not be made; its presentation ends");
        // Calling an empty std::function throws, so a caller that passed no callback is let
        // through here.
        if (completed) {
            completed();
        }
        return;
    }
    // Whichever of the confirmation and the popup's completion finishes the presentation takes it.
    auto completion = std::make_shared<std::function<void()>>(std::move(completed));
    std::weak_ptr<bool> alive = _alive;
    // The callbacks copy the model and placement, since the caller's may be gone by the time of
    // the close. The definition is held by reference and must outlive the popup's callbacks.
    popup->Show(
        model, placement,
        [this, alive, &definition, model, placement = std::string(placement),
         completion](EOfferPopupCloseReason reason) {
            if (alive.expired() || !ShouldShowConfirmOnClosePopup(reason, model)) {
                return;
            }
            // Emptying the slot keeps the popup's own completion from ending the presentation
            // while the confirmation is open. This relies on the close callback running before the
            // completion one.
            ShowConfirmation(definition, model, placement, std::exchange(*completion, nullptr));
        },
        [alive, completion](EOfferPopupCloseReason) {
            if (alive.expired()) {
                return;
            }
            // Taken out before the call, so a repeated completion finds nothing to run.
            if (std::function<void()> done = std::exchange(*completion, nullptr)) {
                done();
            }
        });
    // Runs on each pass that got a popup: closing, then going back from the confirmation, reports
    // and counts the offer twice. A failed spawn returns earlier and counts nothing.
    TryTrackOfferShow(definition, model);
    definition.IncreaseShownCount();
}

void OffersPopupPresenter::ShowConfirmation(OfferDefinition& definition, OfferUIModel model, std::string placement,
                                            std::function<void()> completed) {
    UIDoNotMissOutView* view = _popups.SpawnPopup<UIDoNotMissOutView>(UIDoNotMissOutView::POPUP_NAME, true);
    if (view == nullptr) {
        platform::Log::Error("OffersPopupPresenter", "ShowConfirmation",
                             std::string("the popup '") + UIDoNotMissOutView::POPUP_NAME +
                                 "' could not be made; the offer " + model.Id() + " closes");
        if (completed) {
            completed();
        }
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    view->Show(model, placement,
               [this, alive, &definition, model, placement, completed = std::move(completed)](bool shouldClose) mutable {
                   if (alive.expired()) {
                       return;
                   }
                   if (shouldClose) {
                       if (completed) {
                           completed();
                       }
                       return;
                   }
                   // Changes the callback's own copy of the model, which is why the lambda is
                   // mutable; the caller's model stays as it was.
                   model.ChangeFirstTimeShownToFalse();
                   // The completion travels on with the new popup. If that one cannot be made,
                   // Show runs it, so it is not lost.
                   Show(definition, model, placement, std::move(completed));
               });
}

// An unknown product costs only the report: the popup stays up and Show still counts it.
void OffersPopupPresenter::TryTrackOfferShow(const OfferDefinition& definition, const OfferUIModel& model) {
    Quenby::Purchases::ProductData product;
    if (_purchases.TryGetProduct(model.IAPId(), product)) {
        _analytics.TrackOfferShow(definition, model, product);
        return;
    }
    platform::Log::Error("OffersPopupPresenter", "TryTrackOfferShow", "Offer product not found: " + model.IAPId());
}

}  // namespace brevok::OfferSystem::UI
