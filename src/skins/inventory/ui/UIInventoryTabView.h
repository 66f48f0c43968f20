// One tab of the inventory's strip: its seen-state id, the skin filter and card template of the
// skins it shows, and the grid's cell size and spacing for them. Its button raises Clicked. Selected,
// the selected panel is fully visible, interactive and hit-testable and the inactive panel is not
// (the other way round when not selected), and the tab asks its layout for the selected or the
// inactive size. Template fields: id, cardTemplate, the skin filter's fields (SkinFilterFields.h),
// selectedPanel and inactivePanel (nodes of canvas groups), layoutElement (its own LayoutElement
// when not set), selectedSize, inactiveSize, button (its own Button when not set), cellSize,
// spacing. Main thread only.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/ui/SkinFilterFields.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class LayoutElement;
}  // namespace platform

namespace brevok::Inventory {

class UIInventoryTabView final : public platform::Component, public SkinFilterFields {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] const std::string& UIInventoryItemTemplate() const { return _uiInventoryItemTemplate; }
    [[nodiscard]] const std::string& Id() const { return _id; }
    // The tab's skin filter, built once from its fields.
    [[nodiscard]] const Quenby::SkinSystem::Filter& Filter();
    [[nodiscard]] glm::vec2 CellSize() const { return _cellSize; }
    [[nodiscard]] glm::vec2 Spacing() const { return _spacing; }
    [[nodiscard]] bool IsSelected() const { return _isSelected; }

    void SetSelectedState(bool selected);

    // The tab's button was pressed.
    platform::Event<UIInventoryTabView&> Clicked;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void ShowPanel(platform::CanvasGroup* panel, bool shown);

    std::string _uiInventoryItemTemplate;
    std::string _id;
    platform::Ref<platform::CanvasGroup> _selectedPanel;
    platform::Ref<platform::CanvasGroup> _inactivePanel;
    platform::Ref<platform::LayoutElement> _layoutElement;
    glm::vec2 _selectedSize{200.0f, 120.0f};
    glm::vec2 _inactiveSize{160.0f, 100.0f};
    platform::Ref<platform::Button> _button;
    glm::vec2 _cellSize{200.0f, 200.0f};
    glm::vec2 _spacing{0.0f, 0.0f};
    Quenby::SkinSystem::Filter _filter;
    bool _filterBuilt = false;
    bool _isSelected = false;
    platform::SubscriptionId _buttonClicked = 0;
};

}  // namespace brevok::Inventory
