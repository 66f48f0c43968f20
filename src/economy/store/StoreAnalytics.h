// The store's purchase reports: StoreAnalytics sends "shop_buy" (mask 12, common data);
// StoreAnalyticsHandler reports one purchase per kind of group with its item_receive, its "Hard"
// spend (when paid in hard currency) and its "shop_buy", in that order.
#pragma once

#include <string>
#include <string_view>

#include "app/types/ECostType.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/di/Inject.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace Dravik::Analytics {
// Forward declarations are enough because this header only holds references to these classes; the
// .cpp includes the analytics headers it needs to call them.
class Analytic;
class BoostersAnalytics;
class CollectorAnalytics;
}  // namespace Dravik::Analytics

namespace brevok::Store {

// "item_id", "category" and "purch_type" (the cost kind in lower case).
class ShopBuyAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    // Both strings are taken by value and moved into the fields, so a caller that passes
    // temporaries, as TrackShopBuy does, pays for one copy of each text.
    ShopBuyAnalyticsEventData(std::string itemId, std::string category, app::ECostType costType)
        : _itemId(std::move(itemId)), _category(std::move(category)), _costType(costType) {}
    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    std::string _itemId;
    std::string _category;
    app::ECostType _costType;
};

// Holds nothing but a reference, so the analytic must outlive it.
class StoreAnalytics final {
public:
    using Inject = platform::di::Inject<Dravik::Analytics::Analytic&>;
    explicit StoreAnalytics(Dravik::Analytics::Analytic& analytic) : _analytic(analytic) {}
    // The item id comes first and the category second, the reverse of the handler's methods. Both
    // are string views, so the compiler does not catch a swap.
    void TrackShopBuy(std::string_view itemId, std::string_view category, app::ECostType costType);

private:
    Dravik::Analytics::Analytic& _analytic;
};

// Keeps no state between calls: each method reports one purchase from its arguments alone, and
// calling it twice reports twice. It checks nothing about the sale, so call it only after the sale
// has gone through. The types listed in Inject follow the order of the constructor's parameters;
// change the two together.
class StoreAnalyticsHandler final {
public:
    using Inject = platform::di::Inject<
        Quenby::Currencies::CurrencyManager&, Quenby::Currencies::CurrenciesAnalyticsBridge&,
        Dravik::Analytics::CollectorAnalytics&, Dravik::Analytics::BoostersAnalytics&, StoreAnalytics&>;
    StoreAnalyticsHandler(Quenby::Currencies::CurrencyManager& currencies,
                          Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
                          Dravik::Analytics::CollectorAnalytics& collector,
                          Dravik::Analytics::BoostersAnalytics& boosters, StoreAnalytics& store)
        : _currencies(currencies),
          _currenciesAnalytics(currenciesAnalytics),
          _collector(collector),
          _boosters(boosters),
          _store(store) {}

    // The price is used twice: as the value of the item report and, for HARD, as the spend. A pack
    // priced 50 HARD sends 50 in both.
    void TrackSoftPackPurchase(std::string_view groupId, std::string_view itemId, app::ECostType costType,
                               int cost, std::string_view placement);
    // "cost" of the item_receive carries the supply granted, "amount" is 1.
    void TrackSupplyPackPurchase(std::string_view groupId, std::string_view itemId, int amount,
                                 app::ECostType costType, int cost, std::string_view placement);
    // Daily slots share the soft pack's reports, so a change to TrackSoftPackPurchase changes
    // these too. DailySlotPurchaseService calls this once the reward has been granted.
    void TrackDailySlotsPurchase(std::string_view groupId, std::string_view itemId, app::ECostType costType,
                                 int cost, std::string_view placement) {
        TrackSoftPackPurchase(groupId, itemId, costType, cost, placement);
    }
    void TrackBoosterPurchase(std::string_view groupId, std::string_view itemId, std::string_view boosterId,
                              app::ECostType costType, int cost, std::string_view placement);
    // The cost kind is fixed to REAL, so neither a price nor a placement is needed: no hard spend
    // can apply, and the shop event is the only report.
    void TrackStarterPackPurchase(std::string_view groupId, std::string_view itemId) {
        _store.TrackShopBuy(itemId, groupId, app::ECostType::REAL);
    }

private:
    // Does nothing unless costType is HARD, so it can be called for any purchase. For boosters,
    // itemId receives the booster's id.
    void TrackHardSpend(app::ECostType costType, int cost, std::string_view groupId, std::string_view itemId,
                        std::string_view placement);

    // These are references to objects owned elsewhere, which must live as long as the handler.
    Quenby::Currencies::CurrencyManager& _currencies;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _currenciesAnalytics;
    Dravik::Analytics::CollectorAnalytics& _collector;
    Dravik::Analytics::BoostersAnalytics& _boosters;
    StoreAnalytics& _store;
};

}  // namespace brevok::Store
