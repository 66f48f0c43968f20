/*
 * Opens the popup first and fills its grid second, building the skin filter once and reusing it
 * for later openings. Show and Awake both resolve the popup reference, since either may be the
 * first to need it. Hiding goes to the popup alone and leaves the grid's cards in place.
 */
#include "skins/inventory/ui/UIInventoryColorPanelPopup.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "skins/inventory/ui/UIGridInventoryItemsView.h"

namespace brevok::Inventory {

void UIInventoryColorPanelPopup::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIInventoryColorPanelPopup>("UIInventoryColorPanelPopup");
    registration.Field("popup", &UIInventoryColorPanelPopup::_uiPopup)
        .Field("gridView", &UIInventoryColorPanelPopup::_gridView)
        .Field("itemTemplate", &UIInventoryColorPanelPopup::_itemTemplate);
    AddSkinFilterFields(registration);
}

void UIInventoryColorPanelPopup::Show() {
    // A popup spawned hidden is inactive and this component has not woken yet: it wakes as the
    // popup shows, and the grid lays out its cells once active, so the popup is shown first.
    if (_uiPopup.Get() == nullptr) {
        _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
    if (UIGridInventoryItemsView* grid = _gridView.Get()) {
        // Built on the first Show that has a grid, then kept; changes to the filter fields after
        // that do not reach the grid.
        if (!_filterBuilt) {
            _filter = BuildFilter(GetGameObject().Path());
            _filterBuilt = true;
        }
        grid->ShowItems(_filter, _itemTemplate);
        // Must follow ShowItems, because the refresh works on the skins of the present fill.
        grid->UpdateItemsSkinData();
    }
}

void UIInventoryColorPanelPopup::Hide() {
    // Does no lookup of its own: until Awake or Show has resolved the popup, or the template has
    // set it, this does nothing.
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

void UIInventoryColorPanelPopup::UpdateItemsSkinData() {
    if (UIGridInventoryItemsView* grid = _gridView.Get()) {
        grid->UpdateItemsSkinData();
    }
}

void UIInventoryColorPanelPopup::Awake() {
    if (_uiPopup.Get() == nullptr) {
        _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        // Inside the lambda HideStarted is this component's own event, so listeners need not know
        // the popup.
        _hideStarted = popup->HideStarted.Subscribe([this] { HideStarted.Invoke(); });
    }
}

void UIInventoryColorPanelPopup::OnDestroy() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideStarted.Unsubscribe(_hideStarted);
    }
    _hideStarted = 0;
}

}  // namespace brevok::Inventory
