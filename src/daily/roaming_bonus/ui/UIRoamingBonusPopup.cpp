/*
 * Runs one popup from Show to a single answer through the stored callback. Awake hooks the popup's
 * own events and the two button events; collecting, closing, hiding from outside and destruction
 * all end in Finish. Whichever comes first consumes the callback, and later calls find it empty
 * and do nothing. The button events are hooked only in Awake and dropped when hiding starts, so
 * they serve the first show alone.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusPopup.h"

#include "daily/roaming_bonus/state/RoamingBonusDefinition.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusCloseButton.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusCollectButtonsController.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusDoNotMissOutContainer.h"
#include "daily/roaming_bonus/ui/UIRoamingBonusRewardsController.h"
#include "menu/ui_kit/BaseUIWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::RoamingBonus::UI {

void UIRoamingBonusPopup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRoamingBonusPopup>("UIRoamingBonusPopup")
        .Field("doNotMissOutContainer", &UIRoamingBonusPopup::_doNotMissOut)
        .Field("rewardsController", &UIRoamingBonusPopup::_rewardsController)
        .Field("collectButtons", &UIRoamingBonusPopup::_collectButtons)
        .Field("closeButton", &UIRoamingBonusPopup::_closeButton)
        .Field("widgets", &UIRoamingBonusPopup::_widgets);
}

// Visits the widgets in list order and skips null references.
template <class Hook>
void UIRoamingBonusPopup::ForEachWidget(Hook hook) {
    for (const platform::Ref<UIKit::BaseUIWidget>& widget : _widgets) {
        if (UIKit::BaseUIWidget* target = widget.Get()) {
            hook(*target);
        }
    }
}

void UIRoamingBonusPopup::Awake() {
    _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _popup.Get()) {
        popup->ShowStarted.Subscribe(
            [this] { ForEachWidget([](UIKit::BaseUIWidget& w) { w.OnShowStarted(); }); });
        popup->ShowFinished.Subscribe(
            [this] { ForEachWidget([](UIKit::BaseUIWidget& w) { w.OnShowFinished(); }); });
        popup->HideStarted.Subscribe([this] {
            // The result is reported before the widgets hear of the hide. When Finish itself
            // caused the hide, the callback is already gone and the inner Finish returns at once.
            Unsubscribe();
            // Hidden from outside (the back button): not collected.
            Finish(false);
            ForEachWidget([](UIKit::BaseUIWidget& w) { w.OnHideStarted(); });
        });
        popup->HideFinished.Subscribe(
            [this] { ForEachWidget([](UIKit::BaseUIWidget& w) { w.OnHideFinished(); }); });
    }
    if (UIRoamingBonusCollectButtonsController* buttons = _collectButtons.Get()) {
        _issued = buttons->RewardIssuedCompletedEvent.Subscribe([this] { Finish(true); });
    }
    if (UIRoamingBonusCloseButton* close = _closeButton.Get()) {
        _closeRequested = close->CloseRequested.Subscribe([this] {
            // Without a panel a close tap ends the popup as not collected. With one, the panel's
            // answer decides, and further taps are ignored while it is showing.
            UIRoamingBonusDoNotMissOutContainer* panel = _doNotMissOut.Get();
            if (panel == nullptr) {
                Finish(false);
                return;
            }
            if (!panel->IsShowing()) {
                panel->Show([this](bool collected) { Finish(collected); });
            }
        });
    }
}

void UIRoamingBonusPopup::Unsubscribe() {
    if (UIRoamingBonusCollectButtonsController* buttons = _collectButtons.Get()) {
        buttons->RewardIssuedCompletedEvent.Unsubscribe(_issued);
    }
    if (UIRoamingBonusCloseButton* close = _closeButton.Get()) {
        close->CloseRequested.Unsubscribe(_closeRequested);
    }
    _issued = 0;
    _closeRequested = 0;
}

// A popup destroyed while still unanswered reports false, so the caller is not left waiting.
void UIRoamingBonusPopup::OnDestroy() {
    Unsubscribe();
    Finish(false);
}

void UIRoamingBonusPopup::Show(const RoamingBonusDefinition& definition,
                               std::function<void(bool)> completed) {
    // Comes first because it throws on an unsupported cost type: the object is then not activated
    // and the callback not stored.
    if (UIRoamingBonusCollectButtonsController* buttons = _collectButtons.Get()) {
        buttons->Setup(definition.CostType());
    }
    // A spawned popup starts inactive; its parts wake with it.
    GetGameObject().SetActive(true);
    // Stored before the popup is shown, since Finish does nothing without it.
    _completed = std::move(completed);
    if (UIRoamingBonusRewardsController* rewards = _rewardsController.Get()) {
        rewards->SetRewards(definition.RewardDataCollection());
    }
    if (UIRoamingBonusCloseButton* close = _closeButton.Get()) {
        close->Setup(definition);
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

// The callback is moved to a local and the member cleared before the call, so a nested Finish
// cannot report twice; a moved-from std::function has no guaranteed state, hence the explicit
// null. Hide is called only while the popup is showing or visible, which leaves a hide already
// under way alone.
void UIRoamingBonusPopup::Finish(bool collected) {
    if (!_completed) {
        return;
    }
    auto completed = std::move(_completed);
    _completed = nullptr;
    completed(collected);
    if (platform::Popup* popup = _popup.Get()) {
        const platform::VisibilityState state = popup->State();
        if (state == platform::VisibilityState::Visible || state == platform::VisibilityState::IsShowing) {
            popup->Hide();
        }
    }
}

}  // namespace brevok::RoamingBonus::UI
