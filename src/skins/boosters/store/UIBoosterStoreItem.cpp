/*
 * Feeds one store slot from Setup and passes its info taps on as an event. Two booster ids run
 * through it: the shown one goes to the base item, the icon and the tutorial button, while the
 * info one is kept and sent with each info tap. Child parts may be absent, and their step is then
 * skipped.
 */
#include "skins/boosters/store/UIBoosterStoreItem.h"

#include "economy/store/ui/UIStoreItemBadgeWidget.h"
#include "economy/store/ui/UIStoreItemStateWidget.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "skins/boosters/UIBoosterIcon.h"
#include "skins/boosters/store/UIBoosterSlotActionButton.h"
#include "skins/boosters/store/UIBoosterSlotTutorialButton.h"

namespace brevok::Boosters {

void UIBoosterStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIBoosterStoreItem>("UIBoosterStoreItem");
    RegisterFields(registration);
    registration.Field("boosterIcon", &UIBoosterStoreItem::_boosterIcon)
        .Field("actionButton", &UIBoosterStoreItem::_actionButton)
        .Field("openInfoButton", &UIBoosterStoreItem::_openInfoButton);
}

void UIBoosterStoreItem::Awake() {
    UIStoreItem::Awake();
    if (platform::Button* info = _openInfoButton.Get()) {
        // The id is read when the tap comes, so this one subscription follows every later Setup.
        _infoClicked = info->Clicked.Subscribe([this] { InfoButtonClicked.Invoke(_infoBoosterId); });
    }
}

void UIBoosterStoreItem::OnDestroy() {
    if (platform::Button* info = _openInfoButton.Get()) {
        info->Clicked.Unsubscribe(_infoClicked);
    }
    UIStoreItem::OnDestroy();
}

void UIBoosterStoreItem::Setup(std::string shownBoosterId, std::string infoBoosterId, int price) {
    // The base is named because a plain two-argument call would reach this class's override, which
    // calls back here without end. The shown id must not be moved from: the icon and the tutorial
    // button read it below.
    UIStoreItem::Setup(shownBoosterId, price);
    _infoBoosterId = std::move(infoBoosterId);
    if (UIBoosterIcon* icon = _boosterIcon.Get()) {
        icon->Show(shownBoosterId);
    }
    // A tutorial step names the slot by the booster it shows.
    if (auto* tutorialButton = GetGameObject().GetComponent<UIBoosterSlotTutorialButton>()) {
        tutorialButton->SetBoosterId(shownBoosterId);
    }
    SetButtonInteractable(true);
}

UIBoosterSlotActionButton* UIBoosterStoreItem::ActionButton() const {
    return _actionButton.Get();
}

}  // namespace brevok::Boosters
