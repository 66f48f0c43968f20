/*
 * Opens offer popups and moves the offer's state machine along with them. Requests that start from
 * a definition build a model first and pass through ShowModel, which adds the step to shown; a
 * ready-made model goes straight to the last Show overload. There the open-popup list is checked
 * and the presenter called. The presenter's callback removes the offer from that list and then
 * runs the caller's completion.
 */
#include "offers/system/OffersPopupController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "offers/core/OfferDefinition.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/IOffersPopupPresenter.h"
#include "offers/system/OfferSystemStateMachine.h"
#include "offers/system/OfferUIModel.h"
#include "offers/system/OfferUiModelFactory.h"
#include "offers/system/states/OfferSystemReadyToShowState.h"
#include "offers/system/states/OfferSystemShowingState.h"
#include "offers/system/states/OfferSystemShownState.h"
#include "platform/core/Log.h"

namespace brevok::OfferSystem {

bool OffersPopupController::Show(OfferDefinition& definition, std::string_view placement,
                                 Completion completed) {
    return ShowWithStyle(definition, definition.Config().StyleId(), placement, std::move(completed));
}

bool OffersPopupController::ShowWithStyle(OfferDefinition& definition, std::string_view styleId,
                                          std::string_view placement, Completion completed) {
    OfferUIModel model;
    if (!_modelFactory.TryCreateForStyle(definition, styleId, placement, model)) {
        return false;
    }
    ShowModel(definition, std::move(model), placement, std::move(completed));
    return true;
}

bool OffersPopupController::Show(OfferUIModel model, std::string_view placement,
                                 std::function<void()> completed) {
    OfferDefinition* definition = _definitions.GetById(model.Id());
    if (definition == nullptr) {
        platform::Log::Error("OffersPopupController", "Show",
                             "Offer definition not found for offer id: " + model.Id());
        return false;
    }
    if (IsOpen(model.Id())) {
        platform::Log::Info("OffersPopupController", "Show",
                            "the popup of " + model.Id() + " is already open");
        return false;
    }
    // A menu button's model was made earlier, so its placement is replaced by the one of this
    // opening.
    model.ChangeSourcePlacement(std::string(placement));
    // Only a machine in ready_to_show moves; one already in shown, as after a tap on the menu
    // button, stays there.
    if (OfferSystemStateMachine* machine = model.StateMachine();
        machine != nullptr && machine->IsInState<OfferSystemReadyToShowState>()) {
        machine->Enter<OfferSystemShowingState>();
    }
    // Listed before the presenter is called: if the callback ran during Show, a later push would
    // leave the id behind and block the offer's next popup.
    _openOffers.push_back(model.Id());
    // The callback holds its own copy of the id, since model ends with this call, but it uses this
    // controller by pointer, so the controller must outlive the open popup.
    _presenter.Show(*definition, model, placement, [this, id = model.Id(), completed = std::move(completed)] {
        // Erased before completed runs, so completed may open the same offer's popup again.
        std::erase(_openOffers, id);
        if (completed) {
            completed();
        }
    });
    return true;
}

bool OffersPopupController::IsOpen(std::string_view offerId) const {
    return std::find(_openOffers.begin(), _openOffers.end(), offerId) != _openOffers.end();
}

void OffersPopupController::ShowModel(OfferDefinition& definition, OfferUIModel model,
                                      std::string_view placement, Completion completed) {
    // The definition is captured by reference and must stay alive until the popup's callback has
    // run.
    Show(std::move(model), placement, [&definition, completed = std::move(completed)] {
        // The state is checked again because it may have changed while the popup was open. Shown
        // is entered before completed, which therefore sees the new state.
        if (OfferSystemStateMachine* machine = definition.StateMachine();
            machine != nullptr && machine->IsInState<OfferSystemShowingState>()) {
            machine->Enter<OfferSystemShownState>();
        }
        if (completed) {
            completed(definition);
        }
    });
}

}  // namespace brevok::OfferSystem
