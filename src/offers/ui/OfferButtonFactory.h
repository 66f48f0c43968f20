// Makes an offer's menu button: the model's button template instantiated under a parent through the
// offer system's container (so the button and its widgets are injected from it), then shown with
// the model. Null (logged) when the template cannot be made or carries no UIOfferButton.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class GameObject;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::OfferSystem {
class OfferUIModel;
}

namespace brevok::OfferSystem::UI {

class UIOfferButton;

class OfferButtonFactory {
public:
    OfferButtonFactory(platform::UiSystem& ui, platform::di::Container& container) : _ui(ui), _container(container) {}
    OfferButtonFactory(const OfferButtonFactory&) = delete;
    OfferButtonFactory& operator=(const OfferButtonFactory&) = delete;

    UIOfferButton* Create(const OfferUIModel& model, platform::GameObject& parent);

private:
    platform::UiSystem& _ui;
    platform::di::Container& _container;
};

}  // namespace brevok::OfferSystem::UI
