/*
 * Passes clicks on as CloseRequested and sets the button's visibility from the definition's cost
 * type.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusCloseButton.h"

#include "daily/roaming_bonus/state/RoamingBonusDefinition.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::RoamingBonus::UI {

void UIRoamingBonusCloseButton::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRoamingBonusCloseButton>("UIRoamingBonusCloseButton")
        .Field("button", &UIRoamingBonusCloseButton::_button)
        .Field("canvasGroup", &UIRoamingBonusCloseButton::_canvasGroup);
}

void UIRoamingBonusCloseButton::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clicked = button->Clicked.Subscribe([this] { CloseRequested.Invoke(); });
    }
}

void UIRoamingBonusCloseButton::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UIRoamingBonusCloseButton::Setup(const RoamingBonusDefinition& definition) {
    // An ADS group gives true and so a visible button; FREE gives false.
    ChangeActiveState(definition.CostType() != app::ECostType::FREE);
}

void UIRoamingBonusCloseButton::ChangeActiveState(bool active) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        // The object stays active, so alpha alone would leave an unseen button that still takes
        // clicks; the other two settings stop that and must change along with it.
        group->SetAlpha(active ? 1.0f : 0.0f);
        group->SetInteractable(active);
        group->SetBlocksRaycasts(active);
    }
}

}  // namespace brevok::RoamingBonus::UI
