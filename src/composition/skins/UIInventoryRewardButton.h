// The skin card's reward buttons answered by the game's reward button on the same node: the state,
// the ad placement's item and the paid reward pass straight through. A node without that button
// shows and pays nothing. Registered as "UIInventoryRewardButton"; no fields.
#pragma once

#include "platform/scene/Ref.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::Menu {
class UICommonGetRewardByAdWithSkipitsButtonWidget;
}

namespace project {

class UIInventoryRewardButton final : public brevok::Inventory::IInventoryRewardButton {
public:
    static void Register(platform::ComponentRegistry& registry);

    void ChangeState(bool active) override;
    void SetItemData(std::string itemType, std::string itemId) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* Widget();

    platform::Ref<brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget> _widget;
    platform::SubscriptionId _requested = 0;
};

}  // namespace project
