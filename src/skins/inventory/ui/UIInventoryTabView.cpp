/*
 * Turns a press on the tab's button into Clicked, passing the tab itself, and draws the selected
 * or inactive look. A press does not select the tab: the state changes only when a listener calls
 * SetSelectedState. Awake fills in missing references before it subscribes, and OnDestroy takes
 * that subscription back.
 */
#include "skins/inventory/ui/UIInventoryTabView.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Inventory {

void UIInventoryTabView::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIInventoryTabView>("UIInventoryTabView");
    registration.Field("id", &UIInventoryTabView::_id)
        .Field("cardTemplate", &UIInventoryTabView::_uiInventoryItemTemplate)
        .Field("selectedPanel", &UIInventoryTabView::_selectedPanel)
        .Field("inactivePanel", &UIInventoryTabView::_inactivePanel)
        .Field("layoutElement", &UIInventoryTabView::_layoutElement)
        .Field("selectedSize", &UIInventoryTabView::_selectedSize)
        .Field("inactiveSize", &UIInventoryTabView::_inactiveSize)
        .Field("button", &UIInventoryTabView::_button)
        .Field("cellSize", &UIInventoryTabView::_cellSize)
        .Field("spacing", &UIInventoryTabView::_spacing);
    AddSkinFilterFields(registration);
}

const Quenby::SkinSystem::Filter& UIInventoryTabView::Filter() {
    // The filter is built at the first request and kept, so filter fields changed after that have
    // no effect on it.
    if (!_filterBuilt) {
        _filter = BuildFilter(GetGameObject().Path());
        _filterBuilt = true;
    }
    return _filter;
}

void UIInventoryTabView::SetSelectedState(bool selected) {
    _isSelected = selected;
    ShowPanel(_selectedPanel.Get(), selected);
    // The two panels get opposite flags, so at most one of them takes input; a panel that is not
    // set is skipped.
    ShowPanel(_inactivePanel.Get(), !selected);
    if (platform::LayoutElement* element = _layoutElement.Get()) {
        const glm::vec2 size = selected ? _selectedSize : _inactiveSize;
        element->SetPreferredSize(platform::RectAxis::Horizontal, size.x);
        element->SetPreferredSize(platform::RectAxis::Vertical, size.y);
    }
}

void UIInventoryTabView::Awake() {
    if (_layoutElement.Get() == nullptr) {
        _layoutElement =
            platform::Ref<platform::LayoutElement>(GetGameObject().GetComponent<platform::LayoutElement>());
    }
    if (_button.Get() == nullptr) {
        _button = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
    // With no button set and none on the node, nothing is subscribed and the tab never raises
    // Clicked.
    if (platform::Button* button = _button.Get()) {
        _buttonClicked = button->Clicked.Subscribe([this] { Clicked.Invoke(*this); });
    }
}

void UIInventoryTabView::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_buttonClicked);
    }
    _buttonClicked = 0;
}

void UIInventoryTabView::ShowPanel(platform::CanvasGroup* panel, bool shown) {
    if (panel == nullptr) {
        return;
    }
    // Alpha alone is not enough: a panel at alpha 0 must also stop blocking raycasts, or it could
    // take presses meant for what lies behind it.
    panel->SetAlpha(shown ? 1.0f : 0.0f);
    panel->SetInteractable(shown);
    panel->SetBlocksRaycasts(shown);
}

}  // namespace brevok::Inventory
