// The store balance sheet, ten pages, one row per item ("id" is the item id; consumables: the level
// number from which the row applies):
//   config                   badge_for_extra_items_by_ads (the first row's flag counts)
//   starter_packs, hard_packs, skipit_packs, consumables
//                            reward, cost.cost_type, cost.value (the product id), badge_type
//   soft_packs, supply_packs reward, cost.cost_type, cost.value (the price), badge_type
//   boosters                 reward (the booster id), cost.cost_type, cost.value, badge_type
//   daily_slots              cost.cost_type, cost.value, elements[i].reward.reward_type / .target /
//                            .weight / .amount
//   extra_items              elements[i].reward.type / .id / .amount, elements[i].cost.cost_type /
//                            .value
// Enum cells hold member names. A price, reward or amount below 0 refuses its page; the message
// names the row's id.
#pragma once

#include <string>
#include <vector>

#include "app/balance/BaseSheetContainer.h"
#include "app/types/ECostType.h"
#include "battle/rewards/ERewardType.h"
#include "economy/store/EStoreItemBadgeType.h"

namespace brevok::Store {

struct CurrencyCostData {
    app::ECostType cost_type = app::ECostType::NONE;
    int value = 0;
};

struct ProductCostData {
    app::ECostType cost_type = app::ECostType::NONE;
    std::string value;
};

struct RewardSheetData {
    project::Rewards::ERewardType type = project::Rewards::ERewardType::NONE;
    std::string id;
    int amount = 0;
};

template <class TCost, class TReward>
struct BaseGroupSheetRow {
    std::string Id;
    TReward reward{};
    TCost cost;
    EStoreItemBadgeType badge_type = EStoreItemBadgeType::NONE;
};

template <class TReward>
using CurrencyGroupSheetRow = BaseGroupSheetRow<CurrencyCostData, TReward>;
template <class TReward>
using ProductGroupSheetRow = BaseGroupSheetRow<ProductCostData, TReward>;

struct StoreConfigSheetRow {
    std::string Id;
    bool badge_for_extra_items_by_ads = false;
};

struct DailySlotsSheetRow {
    struct RewardData {
        project::Rewards::ERewardType reward_type = project::Rewards::ERewardType::NONE;
        std::string target;
        int weight = 0;
        int amount = 0;
    };
    struct Element {
        RewardData reward;
    };
    std::string Id;
    CurrencyCostData cost;
    std::vector<Element> elements;
};

struct ExtraItemsSheetRow {
    struct Element {
        RewardSheetData reward;
        CurrencyCostData cost;
    };
    std::string Id;
    std::vector<Element> elements;
};

class StoreSheetContainer final : public Quenby::BalanceSheets::BaseSheetContainer {
public:
    using ProductRow = ProductGroupSheetRow<int>;
    using CurrencyRow = CurrencyGroupSheetRow<int>;
    using BoosterRow = CurrencyGroupSheetRow<std::string>;

    explicit StoreSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger);

    // The row checks: no price, reward or amount below 0.
    static void CheckProduct(const ProductRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckCurrency(const CurrencyRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckBooster(const BoosterRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckDailySlot(const DailySlotsSheetRow& row, Quenby::BalanceSheets::SheetRowCheck& check);
    static void CheckExtraItems(const ExtraItemsSheetRow& row, Quenby::BalanceSheets::SheetRowCheck& check);

    std::vector<StoreConfigSheetRow> config;
    std::vector<ProductRow> starter_packs;
    std::vector<DailySlotsSheetRow> daily_slots;
    std::vector<BoosterRow> boosters;
    std::vector<ProductRow> hard_packs;
    std::vector<CurrencyRow> soft_packs;
    std::vector<CurrencyRow> supply_packs;
    std::vector<ProductRow> skipit_packs;
    std::vector<ProductRow> consumables;
    std::vector<ExtraItemsSheetRow> extra_items;
};

}  // namespace brevok::Store
