// Opens an offer's popup for a model, with the close confirmation where the offer asks for one;
// completed runs once, when the offer's presentation is over (closed for good, bought, expired).
#pragma once

#include <functional>
#include <string_view>

namespace brevok::OfferSystem {

class OfferDefinition;
class OfferUIModel;

class IOffersPopupPresenter {
public:
    virtual ~IOffersPopupPresenter() = default;
    virtual void Show(OfferDefinition& definition, const OfferUIModel& model, std::string_view placement,
                      std::function<void()> completed) = 0;
};

}  // namespace brevok::OfferSystem
