/*
 * Runs the mini shop popup from request to exit reason. Both public show methods choose an amount
 * source and meet in ShowPopup, which looks up the sources, spawns the popup and awaits its
 * result. A chosen source starts a separate coroutine that hides the popup first, letting the
 * awaited Show end, and then routes the player.
 */
#include "economy/minishop/MiniShopPopupController.h"

#include <stdexcept>

#include "economy/currencies/CurrencyManager.h"
#include "economy/minishop/MiniShopItemAmountSource.h"
#include "economy/minishop/MiniShopSourceNavigationRouter.h"
#include "economy/minishop/MiniShopSourcesProvider.h"
#include "economy/minishop/MiniStoresRemoteConfig.h"
#include "economy/minishop/ui/UIMiniShopPopup.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/core/Log.h"

namespace brevok::MiniShop {
namespace {

// What a currency the currencies do not know shows: nothing to watch, amount 0.
class NoAmount final : public MiniShopItemAmountSource {
public:
    [[nodiscard]] int Amount() const override { return 0; }
    void Dispose() override {}
};

}  // namespace

bool MiniShopPopupController::IsOpenMiniStoreInsteadOfAds() const {
    return _remoteConfig.StoreOpenMiniInsteadOfAds();
}

bool MiniShopPopupController::IsAvailableForCurrency(std::string_view currencyId) const {
    return _sources.HasSources(currencyId);
}

bool MiniShopPopupController::IsAvailable() const {
    // Answers for shards as a whole; no single skin is looked at.
    return _sources.HasSources(ShardItemType);
}

platform::Task<app::EUIFlowExitReason> MiniShopPopupController::ShowCurrencyPopupAsync(
    std::string currencyId) {
    // The lookup must precede the move of currencyId below. An unknown currency gets NoAmount, so
    // the popup still opens, shows 0 and receives no amount changes.
    Quenby::Currencies::Currency* currency = _currencies.GetCurrency(currencyId);
    std::unique_ptr<MiniShopItemAmountSource> amount = currency != nullptr
                                                           ? MiniShopItemAmountSource::FromCurrency(*currency)
                                                           : std::make_unique<NoAmount>();
    return ShowPopup(std::move(currencyId), std::move(amount));
}

platform::Task<app::EUIFlowExitReason> MiniShopPopupController::ShowShardPopupAsync(std::string skinId) {
    return ShowPopup(std::string(ShardItemType),
                     MiniShopItemAmountSource::FromFragments(_fragments, std::move(skinId)));
}

platform::Task<app::EUIFlowExitReason> MiniShopPopupController::ShowPopup(
    std::string itemType, std::unique_ptr<MiniShopItemAmountSource> amountSource) {
    // Looked up before the spawn, so a type without sources fails while no popup exists yet. It
    // also has to read itemType before that string is moved into Show.
    const std::vector<MiniShopSourceData>& sources = _sources.GetSources(itemType);
    UIMiniShopPopup* popup = _popups.SpawnPopup<UIMiniShopPopup>(UIMiniShopPopup::POPUP_NAME, true);
    if (popup == nullptr) {
        platform::Log::Error("MiniShopPopupController", "ShowPopup", "no popup UIMiniShopPopup to show");
        co_return app::EUIFlowExitReason::NONE;
    }
    // Subscribed before Show so that no choice is missed. Capturing the raw popup pointer works
    // because the popup itself raises this event.
    const platform::SubscriptionId navigation =
        popup->NavigationRequested.Subscribe([this, popup](const MiniShopSourceData& data) {
            // Detached, so the popup's event does not wait for the navigation. The data is copied
            // into the coroutine's parameter, since the event's reference may not last that long.
            HandleNavigationRequestedAsync(*popup, data).Forget();
        });
    // The popup can be destroyed while Show is awaited, so the raw pointer is not used after the
    // await. The Ref then yields null and the unsubscribe is skipped.
    platform::Ref<UIMiniShopPopup> alive(popup);
    const app::EUIFlowExitReason reason =
        co_await popup->Show(std::move(itemType), std::move(amountSource), sources);
    if (UIMiniShopPopup* still = alive.Get()) {
        still->NavigationRequested.Unsubscribe(navigation);
    }
    co_return reason;
}

platform::Task<void> MiniShopPopupController::HandleNavigationRequestedAsync(UIMiniShopPopup& popup,
                                                                             MiniShopSourceData data) {
    // Input is blocked before hiding starts, so a second tap during the hide does not request
    // another navigation.
    popup.SetInteractionBlocked(true);
    popup.Hide(app::EUIFlowExitReason::NAVIGATE);
    // The popup may be gone from here on, so only the router and the coroutine's own copy of the
    // data are used.
    co_await _router.NavigateAsync(data);
}

}  // namespace brevok::MiniShop
