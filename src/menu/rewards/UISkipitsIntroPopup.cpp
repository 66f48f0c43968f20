/*
 * Offers one free unit of the skip currency and tells the caller of Show whether it was claimed.
 * The claim click earns the unit, blocks further input and plays the collector effect, whose end
 * hides the popup. Closing by any route leads to Complete, which delivers the stored callback once
 * per Show.
 */
#include "menu/rewards/UISkipitsIntroPopup.h"

#include "menu/seams/MenuEconomySeams.h"
#include "menu/ui_kit/fx/UIFXCurrencyCollector.h"
#include "menu/ui_kit/fx/UIFXPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"

namespace brevok::Menu {

void UISkipitsIntroPopup::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UISkipitsIntroPopup>(registry, POPUP_NAME);
}

void UISkipitsIntroPopup::Construct(UIFXPlayer& fxPlayer, IMenuWallet& currencies) {
    _uifxPlayer = &fxPlayer;
    _currencies = &currencies;
    platform::GameObject& root = GetGameObject();
    if (platform::Popup* popup = root.GetComponent<platform::Popup>()) {
        _popup = platform::Ref<platform::Popup>(popup);
        // Hidden by anything at all (the claim, the back key, another screen): the window is over.
        _hiding = popup->HideStarted.Subscribe([this] { Complete(); });
    }
    platform::CanvasGroup* group = root.GetComponent<platform::CanvasGroup>();
    _graphicRaycaster = platform::Ref<platform::CanvasGroup>(
        group != nullptr ? group : &root.AddComponent<platform::CanvasGroup>());
    if (platform::GameObject* claim = root.Find("panel/claim")) {
        if (platform::Button* button = claim->GetComponent<platform::Button>()) {
            _rewardButton = platform::Ref<platform::Button>(button);
            _clicked = button->Clicked.Subscribe([this] { OnRewardButtonClicked(); });
        }
    }
}

// Completes first, so a popup destroyed without ever being hidden still answers its caller. After
// a normal hide the callback is already gone and the call does nothing.
void UISkipitsIntroPopup::OnDestroy() {
    Complete();
    if (platform::Popup* popup = _popup.Get()) {
        popup->HideStarted.Unsubscribe(_hiding);
    }
    if (platform::Button* button = _rewardButton.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

void UISkipitsIntroPopup::Show(std::function<void(bool claimed)> completed) {
    _completed = std::move(completed);
    _claimed = false;
    GetGameObject().SetActive(true);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    // A previous claim left the group switched off, so a popup shown again needs its input back.
    ChangeInteractableState(true);
}

void UISkipitsIntroPopup::ChangeInteractableState(bool activeState) {
    if (platform::CanvasGroup* group = _graphicRaycaster.Get()) {
        group->SetInteractable(activeState);
        group->SetBlocksRaycasts(activeState);
    }
}

void UISkipitsIntroPopup::OnRewardButtonClicked() {
    // Ignores a second tap while the effect plays. If the wallet doesn't have the currency,
    // nothing is claimed and the popup stays open.
    if (_claimed || _currencies == nullptr || !_currencies->Has("Skipit")) {
        return;
    }
    // Set before the effect starts: if the popup is closed while the effect is playing, Complete
    // still reports true, matching the unit already earned.
    _claimed = true;
    _currencies->Earn("Skipit", 1, "skipits_pack", "skipits_free", "skipits_intro");
    ChangeInteractableState(false);
    platform::GameObject* icon = GetGameObject().Find("panel/icon");
    const glm::vec2 from =
        platform::RectTransform::Of(icon != nullptr ? *icon : GetGameObject()).WorldRect().Center();
    // The effect may outlast the popup, so the callback holds a checked reference instead of
    // `this`. The wallet is captured separately, so the displays are refreshed even when the popup
    // is gone.
    platform::Ref<UISkipitsIntroPopup> self(this);
    _uifxPlayer->GetUIFXCurrencyCollector().Play(from, "Skipit", 1, [self, currencies = _currencies] {
        // Every display catches up with the silent earn, then the popup goes.
        currencies->Refresh("Skipit");
        if (UISkipitsIntroPopup* popup = self.Get()) {
            // Hiding the shell raises HideStarted, which runs Complete; without a shell nothing
            // would, so it is called directly.
            if (platform::Popup* shell = popup->_popup.Get()) {
                shell->Hide();
            } else {
                popup->Complete();
            }
        }
    });
}

void UISkipitsIntroPopup::Complete() {
    if (!_completed) {
        return;
    }
    // The callback is moved out and the member cleared before the call, so a nested Complete
    // returns at the guard and a callback that calls Show again can store a new one. The explicit
    // nullptr is needed because a moved-from std::function has an unspecified state.
    auto completed = std::move(_completed);
    _completed = nullptr;
    completed(_claimed);
}

}  // namespace brevok::Menu
