/*
 * Feeds safes to the item views, tells them whether their price can be paid, and passes their
 * click events on through its own. Setup brings the currency and SetData the safes, in either
 * order, since both end in RefreshAffordability. Separate flags guard the item and currency
 * subscriptions, so repeated calls add no second handler.
 */
#include "albums/ui/stars_store/UIAlbumStarsStoreItemsWidget.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/ui/stars_store/UIBuySafeStoreItem.h"
#include "economy/currencies/Currency.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"

namespace brevok::App::Albums::UI {

void UIAlbumStarsStoreItemsWidget::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors&) {
    registry.Register<UIAlbumStarsStoreItemsWidget>("UIAlbumStarsStoreItemsWidget")
        .Field("items", &UIAlbumStarsStoreItemsWidget::_items);
}

void UIAlbumStarsStoreItemsWidget::Setup(Quenby::Currencies::Currency& currency) {
    // The old currency has to be let go while _currency still points to it; afterwards its handler
    // could not be reached.
    UnsubscribeCurrency();
    _currency = &currency;
    if (IsActiveAndEnabled()) {
        SubscribeCurrency();
    }
    RefreshAffordability();
}

void UIAlbumStarsStoreItemsWidget::SetData(std::span<const SafeData> safes,
                                           const AlbumsConfigProvider& configProvider) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        UIBuySafeStoreItem* item = _items[i].Get();
        if (item == nullptr) {
            continue;
        }
        const bool shown = i < safes.size();
        // Data goes in before activation, so a view that is switched on already has its price and
        // icon. With two safes and three views, view 2 keeps its old data and is only switched
        // off.
        if (shown) {
            item->SetData(safes[i], configProvider.GetSafeStyleConfig(safes[i].StyleId));
        }
        item->SetActive(shown);
    }
    // The new prices may fall on the other side of the amount held, and no currency event
    // announces that.
    RefreshAffordability();
}

void UIAlbumStarsStoreItemsWidget::RefreshAffordability() {
    for (const auto& ref : _items) {
        UIBuySafeStoreItem* item = ref.Get();
        // A hidden view can still hold a safe from an earlier SetData, so the active flag is
        // tested as well as the safe.
        if (item == nullptr || !item->GetGameObject().ActiveSelf() || item->GetSafeData() == nullptr) {
            continue;
        }
        // Before Setup there is no currency, and the item shows as unaffordable.
        item->SetAffordable(_currency != nullptr && _currency->IsEnough(item->Price()));
    }
}

void UIAlbumStarsStoreItemsWidget::OnEnable() {
    SubscribeItems();
    SubscribeCurrency();
    RefreshAffordability();
}

void UIAlbumStarsStoreItemsWidget::OnDisable() {
    UnsubscribeItems();
    UnsubscribeCurrency();
}

void UIAlbumStarsStoreItemsWidget::OnDestroy() {
    // Does nothing if OnDisable has already cleared the flag.
    UnsubscribeCurrency();
}

void UIAlbumStarsStoreItemsWidget::SubscribeCurrency() {
    if (_currency == nullptr || _currencySubscribed) {
        return;
    }
    _currencySubscribed = true;
    _currencyUpdated = _currency->Updated.Subscribe(
        [this](Quenby::Currencies::Currency&, double) { RefreshAffordability(); });
}

void UIAlbumStarsStoreItemsWidget::UnsubscribeCurrency() {
    if (!_currencySubscribed) {
        return;
    }
    _currencySubscribed = false;
    if (_currency != nullptr) {
        _currency->Updated.Unsubscribe(_currencyUpdated);
    }
}

void UIAlbumStarsStoreItemsWidget::SubscribeItems() {
    if (_itemsSubscribed) {
        return;
    }
    _itemsSubscribed = true;
    // Both id lists are sized to _items, so id i belongs to view i; an empty slot keeps 0.
    _buySubscriptions.assign(_items.size(), 0);
    _showSubscriptions.assign(_items.size(), 0);
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (UIBuySafeStoreItem* item = _items[i].Get()) {
            _buySubscriptions[i] = item->BuyClicked.Subscribe(
                [this](UIBuySafeStoreItem& clicked) { BuyClicked.Invoke(clicked); });
            _showSubscriptions[i] = item->ShowRewardsClicked.Subscribe(
                [this](UIBuySafeStoreItem& clicked) { ShowRewardsClicked.Invoke(clicked); });
        }
    }
}

void UIAlbumStarsStoreItemsWidget::UnsubscribeItems() {
    if (!_itemsSubscribed) {
        return;
    }
    _itemsSubscribed = false;
    // Ids are matched by index, so _items must keep its size and order between subscribing and
    // unsubscribing.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (UIBuySafeStoreItem* item = _items[i].Get()) {
            item->BuyClicked.Unsubscribe(_buySubscriptions[i]);
            item->ShowRewardsClicked.Unsubscribe(_showSubscriptions[i]);
        }
    }
}

}  // namespace brevok::App::Albums::UI
