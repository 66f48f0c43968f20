// An equipped-skin previewer above the inventory grid: draws the current skin of its type through
// its skin pictures and decorations, is highlighted while the tab shows every one of its target
// groups (an empty list: always), and opens the skin's info popup on a tap when the skin has a
// card. Fields: "targetGroups", "targetSkinType" (SkinType value), "widgets" (decorations),
// "skinVisualWidgets", "clickHandler" (a Button).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/skin_system/Filter.h"
#include "skins/skin_system/Skin.h"

namespace platform {
class Button;
}

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace brevok::Skins {
class SkinsRarityStylesConfig;
}

namespace brevok::Inventory {

class BaseUIInventoryPreviewWidget;
class IInventoryPopupsController;
class SkinDataProvider;
class SkinPaletteProvider;
class UISkinVisualInventoryItemWidget;

class UIInventoryItemPreviewController final : public platform::Component {
public:
    void Construct(SkinDataProvider& skinDataProvider, SkinPaletteProvider& palettes,
                   Skins::SkinsRarityStylesConfig& styles, IInventoryPopupsController& popups,
                   Quenby::SkinSystem::SkinSystem& skinSystem);

    // Draws the current skin of the target type; nothing when there is none or it is not a game skin.
    void UpdateContent();
    // Highlights when every target group is among the tab filter's groups, then redraws.
    void OnTabChanged(const Quenby::SkinSystem::Filter& tabFilter);
    void UpdateSelectedState(bool selected);
    [[nodiscard]] bool IsSelected() const { return _isSelected; }

    std::vector<std::string> _targetGroups;
    Quenby::SkinSystem::SkinType _targetSkinType = Quenby::SkinSystem::SkinType::Fighter;
    std::vector<platform::Ref<BaseUIInventoryPreviewWidget>> _widgets;
    std::vector<platform::Ref<UISkinVisualInventoryItemWidget>> _skinVisualWidgets;
    platform::Ref<platform::Button> _clickHandler;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    SkinDataProvider* _skinDataProvider = nullptr;
    SkinPaletteProvider* _skinPaletteProvider = nullptr;
    Skins::SkinsRarityStylesConfig* _skinsRarityStylesConfig = nullptr;
    IInventoryPopupsController* _inventoryPopupsController = nullptr;
    Quenby::SkinSystem::SkinSystem* _skinSystem = nullptr;
    platform::SubscriptionId _clicked = 0;
    bool _isSelected = false;
};

}  // namespace brevok::Inventory
