// An inventory card's tutorial button: its parameter is the id of the card's skin, so an inventory
// step can name one card. It follows the card's SkinDataUpdated once a card is set (from the
// template or SetInventoryItem) until it is destroyed. Main thread only.
#pragma once

#include "menu/tutorials/view/UIAppTutorialButton.h"
#include "platform/scene/Ref.h"

namespace brevok::Inventory {

class UIInventoryItem;

class UIInventoryTutorialButton final : public Dravik::Tutorials::UIAppTutorialButton {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Follows item (null: none) instead of the card followed so far.
    void SetInventoryItem(UIInventoryItem* item);
    // Takes the card's new skin: fades a shown highlight, sets the parameter, highlights if asked.
    void OnSkinDataUpdated(const UIInventoryItem& item);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unfollow();

    platform::Ref<UIInventoryItem> _inventoryItem;
    platform::Ref<UIInventoryItem> _followed;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::Inventory
