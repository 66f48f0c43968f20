/*
 * Passes calls down to the reward button on the same node and its paid rewards back up. The widget
 * is looked up when first needed and remembered, and without one the calls do nothing.
 */
#include "composition/skins/UIInventoryRewardButton.h"

#include <utility>

#include "menu/rewards/UICommonGetRewardByAdWithSkipitsButtonWidget.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace project {

void UIInventoryRewardButton::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIInventoryRewardButton>("UIInventoryRewardButton");
}

brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* UIInventoryRewardButton::Widget() {
    // A failed search is not remembered, so the next call looks again, as it does after the widget
    // has died.
    if (!_widget.IsAlive()) {
        _widget = GetGameObject().GetComponent<brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget>();
    }
    return _widget.Get();
}

void UIInventoryRewardButton::ChangeState(bool active) {
    if (auto* widget = Widget(); widget != nullptr) {
        widget->ChangeState(active);
    }
}

void UIInventoryRewardButton::SetItemData(std::string itemType, std::string itemId) {
    if (auto* widget = Widget(); widget != nullptr) {
        widget->WidgetData.SetItemData(std::move(itemType), std::move(itemId));
    }
}

void UIInventoryRewardButton::Awake() {
    if (auto* widget = Widget(); widget != nullptr) {
        _requested = widget->RewardRequested.Subscribe(
            [this](app::ECostType costType, int cost) { RewardRequested.Invoke(costType, cost); });
    }
}

void UIInventoryRewardButton::OnDestroy() {
    // Uses the remembered reference and not Widget(), so no new component search starts while the
    // node is being destroyed.
    if (auto* widget = _widget.Get(); widget != nullptr) {
        widget->RewardRequested.Unsubscribe(_requested);
    }
}

}  // namespace project
