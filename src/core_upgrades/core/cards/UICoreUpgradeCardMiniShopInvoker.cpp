/*
 * Turns a click on a state presenter into a request for the mini shop, after checking the card's
 * record and then the popup controller; the subscription lasts from Awake to OnDestroy.
 */
#include "core_upgrades/core/cards/UICoreUpgradeCardMiniShopInvoker.h"

#include "core_upgrades/core/cards/UICoreUpgradeCardStatePresenter.h"
#include "economy/minishop/IMiniShopPopupController.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradeCardMiniShopInvoker::OnClicked() {
    // The record is read at the click, so the check follows the presenter's latest refresh and
    // nothing has to be updated here when the data changes.
    const UICoreUpgradeCardStatePresenter* presenter = _statePresenter.Get();
    if (presenter == nullptr || _miniShopPopupController == nullptr ||
        !presenter->Data().IsMiniShopAvailable) {
        return;
    }
    // The installed popups refuse a currency they do not serve by throwing; ask first.
    if (!_miniShopPopupController->IsAvailableForCurrency(CURRENCY_ID)) {
        return;
    }
    _miniShopPopupController->ShowCurrencyPopupAsync(CURRENCY_ID).Forget();
}

void UICoreUpgradeCardMiniShopInvoker::Awake() {
    if (UICoreUpgradeCardStatePresenter* presenter = _statePresenter.Get()) {
        _clicked = presenter->Clicked.Subscribe([this] { OnClicked(); });
    }
}

void UICoreUpgradeCardMiniShopInvoker::OnDestroy() {
    if (UICoreUpgradeCardStatePresenter* presenter = _statePresenter.Get()) {
        presenter->Clicked.Unsubscribe(_clicked);
    }
    _clicked = 0;
}

}  // namespace brevok::CoreUpgrades
