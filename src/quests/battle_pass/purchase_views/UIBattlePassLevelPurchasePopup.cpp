/*
 * Runs one confirm-and-buy exchange against the screen controller. Show keeps the current snapshot
 * as the offer and watches later ones, and a purchase tap checks the offer once more before
 * buying. When the controller refuses the purchase, the watch resumes and a detached task leads
 * the player to a source of the currency. That task can outlive this component, which is why it
 * relies on the shared _alive flag. _closed is never reset, so a closed instance accepts no
 * further purchase.
 */
#include "quests/battle_pass/purchase_views/UIBattlePassLevelPurchasePopup.h"

#include "economy/currencies/ui/CurrencyButtonClickService.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Text.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"
#include "quests/battle_pass/season/BattlePassPopupService.h"

namespace brevok::BattlePass {

namespace {
constexpr std::string_view Hard = "Hard";
}

void UIBattlePassLevelPurchasePopup::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassLevelPurchasePopup>(registry, "UIBattlePassLevelPurchasePopup")
        .Field("closeOverlayButton", &UIBattlePassLevelPurchasePopup::_closeOverlayButton)
        .Field("purchaseButton", &UIBattlePassLevelPurchasePopup::_purchaseButton)
        .Field("priceLabel", &UIBattlePassLevelPurchasePopup::_priceLabel);
}

// The mini shop comes as a pointer because it may be null; OpenCurrencySourceAsync then goes on to
// the store.
void UIBattlePassLevelPurchasePopup::Construct(BattlePassScreenController& screen,
                                               Quenby::Currencies::CurrencyButtonClickService& currency,
                                               BattlePassPopupService& battlePassPopup,
                                               MiniShop::IMiniShopPopupController* miniShop) {
    _screenController = &screen;
    _currencyButtonClickService = &currency;
    _battlePassPopupService = &battlePassPopup;
    _miniShop = miniShop;
}

void UIBattlePassLevelPurchasePopup::Awake() {
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Button* close = _closeOverlayButton.Get()) {
        _closeClicked = close->Clicked.Subscribe([this] { Close(); });
    }
    if (platform::Button* purchase = _purchaseButton.Get()) {
        _purchaseClicked = purchase->Clicked.Subscribe([this] { OnPurchaseClicked(); });
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        // Covers a hide that did not start in Close, so the popup stops following snapshots then
        // too.
        _hidden = popup->HideStarted.Subscribe([this] { Unsubscribe(); });
    }
}

// Clearing the shared flag tells a task still waiting in SendToCurrencySourceAsync not to call
// Close on this object.
void UIBattlePassLevelPurchasePopup::OnDestroy() {
    *_alive = false;
    Unsubscribe();
    if (platform::Button* close = _closeOverlayButton.Get()) {
        close->Clicked.Unsubscribe(_closeClicked);
    }
    if (platform::Button* purchase = _purchaseButton.Get()) {
        purchase->Clicked.Unsubscribe(_purchaseClicked);
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideStarted.Unsubscribe(_hidden);
    }
}

void UIBattlePassLevelPurchasePopup::Show() {
    if (_screenController == nullptr) {
        return;
    }
    GetGameObject().SetActive(true);
    _purchaseSnapshot = _screenController->Snapshot();
    if (platform::Text* price = _priceLabel.Get()) {
        price->SetText(std::to_string(_purchaseSnapshot->BuyNextLevelHardCost));
    }
    // Watching starts before the popup is shown, so an offer that changes from here on closes it.
    Subscribe();
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void UIBattlePassLevelPurchasePopup::Close() {
    Unsubscribe();
    if (_closed) {
        return;
    }
    _closed = true;
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Hide();
    }
}

// An offer opened at level 7 for 50 ends with a snapshot at level 8 or a price of 60, while
// changes in fields not compared here leave it standing. Before Show there is no offer, so the
// answer is false.
bool UIBattlePassLevelPurchasePopup::IsCurrentOffer(const BattlePassScreenSnapshot& snapshot) const {
    return _purchaseSnapshot != nullptr && snapshot.EndUtc == _purchaseSnapshot->EndUtc &&
           snapshot.ReachedLevel == _purchaseSnapshot->ReachedLevel &&
           snapshot.BuyNextLevelHardCost == _purchaseSnapshot->BuyNextLevelHardCost &&
           snapshot.ShouldShowBuyNextLevelButton;
}

void UIBattlePassLevelPurchasePopup::Subscribe() {
    if (_subscribed || _screenController == nullptr) {
        return;
    }
    _subscribed = true;
    _snapshotChanged =
        _screenController->SnapshotChanged.Subscribe([this](const BattlePassScreenSnapshotPtr& snapshot) {
            if (snapshot == nullptr || !IsCurrentOffer(*snapshot)) {
                Close();
            }
        });
}

void UIBattlePassLevelPurchasePopup::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    // The controller needs no null check here: _subscribed is set only after Subscribe has found
    // one.
    _screenController->SnapshotChanged.Unsubscribe(_snapshotChanged);
}

void UIBattlePassLevelPurchasePopup::OnPurchaseClicked() {
    if (_closed || _screenController == nullptr) {
        return;
    }
    if (!IsCurrentOffer(*_screenController->Snapshot())) {
        Close();
        return;
    }
    // The refresh the purchase itself causes must not close the popup before the answer.
    Unsubscribe();
    // True ends the exchange; false keeps the popup open and leads on to the currency source.
    if (_screenController->BuyNextLevelForHard()) {
        Close();
        return;
    }
    // The offer is watched again while the player is away, so the popup still closes if the level
    // or price changes meanwhile.
    Subscribe();
    SendToCurrencySourceAsync().Forget();
}

// Tries the mini shop first and the store second. NONE, given when the store is locked, makes the
// caller leave both popups open; raising the store click counts as NAVIGATE at once, without
// waiting for the player.
platform::Task<app::EUIFlowExitReason> UIBattlePassLevelPurchasePopup::OpenCurrencySourceAsync() {
    if (_miniShop != nullptr && _miniShop->IsAvailableForCurrency(Hard)) {
        co_return co_await _miniShop->ShowCurrencyPopupAsync(std::string(Hard));
    }
    if (_currencyButtonClickService == nullptr || !_currencyButtonClickService->IsStoreUnlocked()) {
        co_return app::EUIFlowExitReason::NONE;
    }
    _currencyButtonClickService->RaiseClicked(Hard, false);
    co_return app::EUIFlowExitReason::NAVIGATE;
}

platform::Task<void> UIBattlePassLevelPurchasePopup::SendToCurrencySourceAsync() {
    // The flag and the popup service are copied into locals before the wait, because this object
    // may be destroyed by the time the task resumes. Members may be touched after it only once
    // *alive has been checked.
    const std::shared_ptr<bool> alive = _alive;
    BattlePassPopupService* battlePass = _battlePassPopupService;
    const app::EUIFlowExitReason reason = co_await OpenCurrencySourceAsync();
    if (reason != app::EUIFlowExitReason::NAVIGATE) {
        co_return;
    }
    if (*alive) {
        Close();
    }
    // Runs even if this popup is already gone, as it needs only the local pointer.
    if (battlePass != nullptr) {
        co_await battlePass->ClosePopup();
    }
}

}  // namespace brevok::BattlePass
