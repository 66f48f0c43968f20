// A daily slot's fragments reward: the skin's inventory card (shown unlocked and not equipped),
// the amount with its thousands grouped and the "new" badge while the player has not seen the
// skin; locked, the unlocked look gives way to the locked one. Fields: "container",
// "unlockedGroup", "lockedGroup" (CanvasGroups), "inventoryItem" (a UIInventoryItem card),
// "amountText" (Text), "newBadge" (UIDailySlotsBadgeWidget); any may be missing. Main thread only.
#pragma once

#include "economy/store/daily/ui/BaseUIDailySlotRewardWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace brevok::Store {
class UIDailySlotsBadgeWidget;
}

namespace brevok::Inventory {
class SkinDataProvider;
class SkinPaletteProvider;
class UIInventoryItem;
}  // namespace brevok::Inventory

namespace brevok::Skins {

class UIDailySlotSkinRewardWidget final : public Store::BaseUIDailySlotRewardWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Inventory::SkinDataProvider& skinData, Quenby::SkinSystem::SkinSystem& skins,
                   Inventory::SkinPaletteProvider& palettes);

    // A reward of a skin that does not exist shows only its amount.
    void Show(const project::Rewards::RewardEntityData& reward) override;
    void Hide() override;
    void SetLockedState(bool locked) override;

private:
    platform::Ref<platform::CanvasGroup> _containerCanvasGroup;
    platform::Ref<Inventory::UIInventoryItem> _uiInventoryItem;
    platform::Ref<platform::Text> _amountText;
    platform::Ref<platform::CanvasGroup> _unlockedCanvasGroup;
    platform::Ref<platform::CanvasGroup> _lockedCanvasGroup;
    platform::Ref<Store::UIDailySlotsBadgeWidget> _newBadgeWidget;
    Inventory::SkinDataProvider* _skinData = nullptr;
    Quenby::SkinSystem::SkinSystem* _skins = nullptr;
    Inventory::SkinPaletteProvider* _palettes = nullptr;
};

}  // namespace brevok::Skins
