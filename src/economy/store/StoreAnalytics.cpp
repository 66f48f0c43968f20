/*
 * Reports a finished store purchase by fanning it out to the item, currency and booster trackers
 * and closing with the shop event. The three purchase methods defined here hand their cost to
 * TrackHardSpend, which itself drops other cost kinds, so no caller has to test for hard currency.
 * StoreAnalytics builds the event's payload, and GetData writes that payload into the parameters.
 */
#include "economy/store/StoreAnalytics.h"

#include <algorithm>
#include <cctype>

#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/BoostersAnalytics.h"
#include "services/analytics/events/CollectorAnalytics.h"

namespace brevok::Store {

void ShopBuyAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    std::string type = app::CostTypeExtensions::MemberName(_costType);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold. "HARD" goes out as "hard".
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    data.Set("item_id", _itemId);
    data.Set("category", _category);
    data.Set("purch_type", type);
}

void StoreAnalytics::TrackShopBuy(std::string_view itemId, std::string_view category,
                                  app::ECostType costType) {
    // The payload owns copies of both texts, since the views belong to the caller. It is a local,
    // so the pointer handed on below is valid only until this method returns.
    ShopBuyAnalyticsEventData data{std::string(itemId), std::string(category), costType};
    _analytic.TrackEvent("shop_buy", Dravik::Analytics::AnalyticMask(12), &data, true);
}

void StoreAnalyticsHandler::TrackHardSpend(app::ECostType costType, int cost, std::string_view groupId,
                                           std::string_view itemId, std::string_view placement) {
    if (costType != app::ECostType::HARD) {
        return;
    }
    // If there is no "Hard" currency, only the spend report is left out; the caller's other
    // reports still go out.
    if (Quenby::Currencies::Currency* hard = _currencies.GetCurrency("Hard")) {
        _currenciesAnalytics.TrackCurrencySpend(*hard, cost, groupId, itemId, placement, {});
    }
}

void StoreAnalyticsHandler::TrackSoftPackPurchase(std::string_view groupId, std::string_view itemId,
                                                  app::ECostType costType, int cost,
                                                  std::string_view placement) {
    _collector.TrackItemReceive(itemId, groupId, cost, costType, placement, 1);
    TrackHardSpend(costType, cost, groupId, itemId, placement);
    _store.TrackShopBuy(itemId, groupId, costType);
}

void StoreAnalyticsHandler::TrackSupplyPackPurchase(std::string_view groupId, std::string_view itemId,
                                                    int amount, app::ECostType costType, int cost,
                                                    std::string_view placement) {
    // Here the third argument is the granted amount, where a soft pack passes its price. A pack of
    // 5 sold for 100 HARD reports 5 here and 100 in the spend below.
    _collector.TrackItemReceive(itemId, groupId, amount, costType, placement, 1);
    TrackHardSpend(costType, cost, groupId, itemId, placement);
    _store.TrackShopBuy(itemId, groupId, costType);
}

void StoreAnalyticsHandler::TrackBoosterPurchase(std::string_view groupId, std::string_view itemId,
                                                 std::string_view boosterId, app::ECostType costType,
                                                 int cost, std::string_view placement) {
    // The spend and the booster report name the booster, while the shop event names the store
    // item, so the two ids must not be swapped.
    TrackHardSpend(costType, cost, groupId, boosterId, placement);
    _boosters.CollectAnalytics(boosterId, cost, costType, placement);
    _store.TrackShopBuy(itemId, groupId, costType);
}

}  // namespace brevok::Store
