// Opens offer popups: from the menu-entry window (the model made now, the machine moved from
// ready_to_show to showing) and from a menu button (the button's model; the machine stays in
// shown). When the popup's presentation is over an offer still in showing enters shown. One popup
// per offer at a time: a second request while the offer's popup is open (two taps on its menu
// button) opens nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Inject.h"

namespace brevok::OfferSystem {

class IOffersPopupPresenter;
class OfferDefinition;
class OfferDefinitionsCollection;
class OfferUIModel;
class OfferUiModelFactory;

class OffersPopupController {
public:
    using Completion = std::function<void(OfferDefinition&)>;

    using Inject =
        platform::di::Inject<OfferUiModelFactory&, OfferDefinitionsCollection&, IOffersPopupPresenter&>;
    OffersPopupController(OfferUiModelFactory& modelFactory, OfferDefinitionsCollection& definitions,
                          IOffersPopupPresenter& presenter)
        : _modelFactory(modelFactory), _definitions(definitions), _presenter(presenter) {}
    OffersPopupController(const OffersPopupController&) = delete;
    OffersPopupController& operator=(const OffersPopupController&) = delete;

    // Shows the offer in its own style; false (nothing shown, completed not called) when the offer
    // has no UI config.
    bool Show(OfferDefinition& definition, std::string_view placement, Completion completed);
    bool ShowWithStyle(OfferDefinition& definition, std::string_view styleId, std::string_view placement,
                       Completion completed);
    // Shows a model made earlier (a menu button's); false when no offer has the model's id or the
    // offer's popup is already open.
    bool Show(OfferUIModel model, std::string_view placement, std::function<void()> completed);
    [[nodiscard]] bool IsOpen(std::string_view offerId) const;

private:
    void ShowModel(OfferDefinition& definition, OfferUIModel model, std::string_view placement,
                   Completion completed);

    OfferUiModelFactory& _modelFactory;
    OfferDefinitionsCollection& _definitions;
    IOffersPopupPresenter& _presenter;
    std::vector<std::string> _openOffers;
};

}  // namespace brevok::OfferSystem
