/*
 * Fills the extra-booster view and routes its two buttons: the main one runs the action button's
 * current action, the info one opens a popup for the booster last given to Setup. Awake subscribes
 * to both and OnDestroy undoes it. Setup sets the icon and the badges but leaves the view's
 * visibility to Show and Hide.
 */
#include "skins/boosters/store/UIExtraBoosterItemView.h"

#include "menu/shell/PopupDISpawnService.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "skins/boosters/UIBoosterIcon.h"
#include "skins/boosters/info/UIBoosterInfoPopup.h"
#include "skins/boosters/store/UIBoosterSlotActionButton.h"

namespace brevok::Boosters {

void UIExtraBoosterItemView::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIExtraBoosterItemView>(registry, "UIExtraBoosterItemView")
        .Field("boosterIcon", &UIExtraBoosterItemView::_boosterIcon)
        .Field("actionButton", &UIExtraBoosterItemView::_actionButton)
        .Field("button", &UIExtraBoosterItemView::_button)
        .Field("openInfoButton", &UIExtraBoosterItemView::_openInfoButton)
        .Field("badgeNotifierPanels", &UIExtraBoosterItemView::_badgeNotifierPanels);
}

void UIExtraBoosterItemView::Awake() {
    if (platform::Button* button = _button.Get()) {
        // The action button is looked up at each tap, so a view without one ignores the tap. The
        // action is whatever that button holds at that moment, not one fixed here.
        _clicked = button->Clicked.Subscribe([this] {
            if (UIBoosterSlotActionButton* action = _actionButton.Get()) {
                action->ExecuteCurrentAction();
            }
        });
    }
    if (platform::Button* info = _openInfoButton.Get()) {
        _infoClicked = info->Clicked.Subscribe([this] { ShowInfo(); });
    }
}

void UIExtraBoosterItemView::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
    if (platform::Button* info = _openInfoButton.Get()) {
        info->Clicked.Unsubscribe(_infoClicked);
    }
}

void UIExtraBoosterItemView::Setup(std::string boosterId, BoosterStoreSlotStateService::EState slotState) {
    // The parameter is moved from here, so the code below reads the field instead.
    _boosterId = std::move(boosterId);
    if (UIBoosterIcon* icon = _boosterIcon.Get()) {
        icon->ShowRewardIcon(_boosterId);
    }
    // Computed for every Setup and written to the panels as true or false, so a view that goes
    // from FREE to a state other than INVENTORY loses the badges it had.
    const bool badge = slotState == BoosterStoreSlotStateService::EState::FREE ||
                       slotState == BoosterStoreSlotStateService::EState::INVENTORY;
    for (const platform::Ref<platform::GameObject>& panel : _badgeNotifierPanels) {
        if (platform::GameObject* found = panel.Get()) {
            found->SetActive(badge);
        }
    }
}

void UIExtraBoosterItemView::Show() {
    GetGameObject().SetActive(true);
}

void UIExtraBoosterItemView::Hide() {
    GetGameObject().SetActive(false);
}

UIBoosterSlotActionButton* UIExtraBoosterItemView::ActionButton() const {
    return _actionButton.Get();
}

void UIExtraBoosterItemView::ShowInfo() {
    // The pointer stays null until Construct has run; an info tap before that does nothing.
    if (_popups == nullptr) {
        return;
    }
    if (UIBoosterInfoPopup* popup = _popups->SpawnPopup<UIBoosterInfoPopup>(InfoPopupName, true)) {
        popup->Show(_boosterId);
    }
}

}  // namespace brevok::Boosters
