// A widget of an offer popup or menu button: it gets the offer's model before the host shows and
// then the host's show and hide hooks; its requests go to the host (see BaseUIWidget).
#pragma once

#include "menu/ui_kit/BaseUIWidget.h"
#include "offers/system/OfferUIModel.h"

namespace brevok::OfferSystem::UI {

class BaseUIOfferWidget : public UIKit::BaseUIWidget {
public:
    void Setup(const OfferUIModel& model) { _offerModel = model; }
    [[nodiscard]] const OfferUIModel& OfferModel() const { return _offerModel; }

private:
    OfferUIModel _offerModel;
};

}  // namespace brevok::OfferSystem::UI
