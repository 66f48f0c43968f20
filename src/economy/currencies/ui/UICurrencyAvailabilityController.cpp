/*
 * Brings the listed currency widgets to their correct visible state when the component starts;
 * nothing here follows later changes of availability.
 */
#include "economy/currencies/ui/UICurrencyAvailabilityController.h"

#include "economy/currencies/ui/BaseUICurrencyWidget.h"
#include "platform/scene/GameObject.h"

namespace Quenby::Currencies {

void UICurrencyAvailabilityController::Register(platform::ComponentRegistry& registry) {
    registry.Register<UICurrencyAvailabilityController>("UICurrencyAvailabilityController")
        .Field("currencyWidgets", &UICurrencyAvailabilityController::_currencyWidgets);
}

void UICurrencyAvailabilityController::Start() {
    for (const std::string& path : _currencyWidgets) {
        // An empty path means this component's own node. A path that finds nothing yields an empty
        // list, so it is passed over without a log.
        platform::GameObject* node = path.empty() ? &GetGameObject() : GetGameObject().Find(path);
        for (BaseUICurrencyWidget* widget : node != nullptr ? node->GetComponents<BaseUICurrencyWidget>()
                                                            : std::vector<BaseUICurrencyWidget*>{}) {
            widget->UpdateActiveState();
        }
    }
}

}  // namespace Quenby::Currencies
