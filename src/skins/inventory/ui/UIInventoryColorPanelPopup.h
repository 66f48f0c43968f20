// The popup with the inventory's second grid, the colour skins: Show fills its grid with its filter
// and card template, refreshes it and shows the popup; its view's hide start raises HideStarted.
// The screen adds the grid to its group while the popup is open, so the colour cards' taps and
// refreshes reach it. Template fields: popup (its own Popup when not set), gridView, itemTemplate,
// the skin filter's fields (SkinFilterFields.h). Main thread only.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/ui/SkinFilterFields.h"

namespace platform {
class ComponentRegistry;
class Popup;
}  // namespace platform

namespace brevok::Inventory {

class UIGridInventoryItemsView;

class UIInventoryColorPanelPopup final : public platform::Component, public SkinFilterFields {
public:
    static constexpr const char* POPUP_NAME = "UIInventoryColorPanelPopup";

    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] UIGridInventoryItemsView* ItemsView() const { return _gridView.Get(); }
    void Show();
    void Hide();
    // Refreshes the popup's grid.
    void UpdateItemsSkinData();

    platform::Event<> HideStarted;

    platform::Ref<platform::Popup> _uiPopup;
    platform::Ref<UIGridInventoryItemsView> _gridView;
    std::string _itemTemplate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::SubscriptionId _hideStarted = 0;
    Quenby::SkinSystem::Filter _filter;
    bool _filterBuilt = false;
};

}  // namespace brevok::Inventory
