// An item of the store sold as a catalogue product: a press of its button raises the product base's
// ButtonClicked, which the purchase flow listens to. Fields: "productId", "productType", "button".
#pragma once

#include "monetization/purchases/ui/UIBaseIapProduct.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
}  // namespace platform

namespace brevok::Store {

class UIProductStoreItem : public Quenby::Purchases::UI::UIBaseIapProduct {
public:
    static void Register(platform::ComponentRegistry& registry);

protected:
    template <class T>
    static void RegisterFields(platform::ComponentRegistration<T>& registration) {
        UIBaseIapProduct::RegisterFields(registration);
        registration.Field("button", &UIProductStoreItem::_button);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Store
