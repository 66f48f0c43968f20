// The safes of the stars store on a fixed list of item views: view i shows safe i while there is
// one and is inactive otherwise; every active view is affordable exactly while the stars currency
// holds its price, checked again on each change of the currency. BuyClicked and ShowRewardsClicked
// are forwarded from every view while the widget is enabled. Template field: "items" (nodes with
// UIBuySafeStoreItem).
#pragma once

#include <span>
#include <vector>

#include "albums/core/config/AlbumGenData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform::di {
class ComponentInjectors;
}
namespace Quenby::Currencies {
class Currency;
}

namespace brevok::App::Albums {
class AlbumsConfigProvider;
}

namespace brevok::App::Albums::UI {

class UIBuySafeStoreItem;

class UIAlbumStarsStoreItemsWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Follows this currency from now on (the previous one is let go), then refreshes.
    void Setup(Quenby::Currencies::Currency& currency);
    void SetData(std::span<const SafeData> safes, const AlbumsConfigProvider& configProvider);
    void RefreshAffordability();

    [[nodiscard]] const std::vector<platform::Ref<UIBuySafeStoreItem>>& Items() const { return _items; }

    platform::Event<UIBuySafeStoreItem&> BuyClicked;
    platform::Event<UIBuySafeStoreItem&> ShowRewardsClicked;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeCurrency();
    void UnsubscribeCurrency();
    void SubscribeItems();
    void UnsubscribeItems();

    std::vector<platform::Ref<UIBuySafeStoreItem>> _items;
    std::vector<platform::SubscriptionId> _buySubscriptions;
    std::vector<platform::SubscriptionId> _showSubscriptions;
    Quenby::Currencies::Currency* _currency = nullptr;
    platform::SubscriptionId _currencyUpdated = 0;
    bool _currencySubscribed = false;
    bool _itemsSubscribed = false;
};

}  // namespace brevok::App::Albums::UI
