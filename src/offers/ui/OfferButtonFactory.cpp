/*
 * Builds a button in three steps: instantiate the template, find its UIOfferButton, then name and
 * show it. A failure at either of the first two is logged and returns null, so callers must check
 * the result.
 */
#include "offers/ui/OfferButtonFactory.h"

#include "offers/system/OfferUIModel.h"
#include "offers/ui/UIOfferButton.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace brevok::OfferSystem::UI {

UIOfferButton* OfferButtonFactory::Create(const OfferUIModel& model, platform::GameObject& parent) {
    platform::GameObject* object = _ui.Instantiate(model.OfferButtonPrefab(), parent, &_container);
    if (object == nullptr) {
        platform::Log::Error("OfferButtonFactory", "Create",
                             "the button '" + model.OfferButtonPrefab() + "' of offer " + model.Id() +
                                 " could not be made");
        return nullptr;
    }
    auto* button = object->GetComponent<UIOfferButton>();
    if (button == nullptr) {
        platform::Log::Error("OfferButtonFactory", "Create",
                             "the button '" + model.OfferButtonPrefab() + "' has no UIOfferButton");
        // The object already exists under the parent at this point, so it is destroyed rather than
        // left there without a working button.
        platform::Destroy(*object);
        return nullptr;
    }
    object->SetName(model.Id());
    button->Show(model);
    return button;
}

}  // namespace brevok::OfferSystem::UI
