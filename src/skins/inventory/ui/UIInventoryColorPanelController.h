// The inventory's colour-panel button: a tap marks every tab id its badge watches as seen, then
// raises Clicked; Show and Hide switch the button's container (the whole button while the popup is
// open). Template fields: button (its own Button when not set), notifierUpdater (the button's
// InventoryNotifierUpdater), buttonContainer (a View; the object itself is switched when not set).
// Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Inventory {

class InventoryNotifierUpdater;
class InventorySeenStateController;

class UIInventoryColorPanelController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(InventorySeenStateController& inventorySeenStateController);

    void Show();
    void Hide();
    [[nodiscard]] bool IsShown() const;

    platform::Event<> Clicked;

    platform::Ref<platform::Button> _button;
    platform::Ref<InventoryNotifierUpdater> _notifierUpdater;
    platform::Ref<platform::View> _buttonContainer;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    InventorySeenStateController* _inventorySeenStateController = nullptr;
    platform::SubscriptionId _clicked = 0;
    bool _shown = true;
};

}  // namespace brevok::Inventory
