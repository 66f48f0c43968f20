/*
 * Describes how each page of the store sheet maps onto row structs and which values are refused.
 * The constructor builds binders from the inside out, cost and reward first, then elements, then
 * whole rows, and ties each page name to a row container, a binder and, except for the config
 * page, a row check. The checks report values below zero through SheetRowCheck, with the row id
 * and the path of the field. The helpers at the top keep the cost and badge columns alike on the
 * pages that use them.
 */
#include "economy/store/sheet/StoreSheetContainer.h"

#include <cstddef>

#include <fmt/format.h>

namespace brevok::Store {
namespace {

using project::Rewards::RewardTypeExtensions;
using Quenby::BalanceSheets::SheetRowCheck;

// Pairs each listed cost type with its member name, which is the text a cost_type cell is matched
// against. A new cost type has to be added to this list before a sheet can use it.
platform::CsvEnumNames<app::ECostType> CostTypeNames() {
    platform::CsvEnumNames<app::ECostType> names;
    for (app::ECostType type :
         {app::ECostType::NONE, app::ECostType::SOFT, app::ECostType::REAL, app::ECostType::ADS,
          app::ECostType::FREE, app::ECostType::HARD, app::ECostType::SKIPIT, app::ECostType::SUPPLY,
          app::ECostType::WHEEL_TICKET}) {
        names.emplace_back(app::CostTypeExtensions::MemberName(type), type);
    }
    return names;
}

platform::CsvEnumNames<EStoreItemBadgeType> BadgeTypeNames() {
    return {{"NONE", EStoreItemBadgeType::NONE},
            {"BEST", EStoreItemBadgeType::BEST},
            {"POPULAR", EStoreItemBadgeType::POPULAR}};
}

// A template because the cost struct is not the same type for every row; it needs only the members
// cost_type and value.
template <class TCost>
platform::CsvBinder<TCost> CostBinder() {
    platform::CsvBinder<TCost> cost;
    cost.Column("cost_type", &TCost::cost_type, CostTypeNames()).Column("value", &TCost::value);
    return cost;
}

// Binds the columns shared by the product, currency and booster rows. The cost struct is deduced
// from the row's own cost member, so a row type with a different cost needs no binder of its own.
template <class TRow>
platform::CsvBinder<TRow> GroupRowBinder() {
    using Cost = decltype(TRow::cost);
    platform::CsvBinder<TRow> row;
    row.Column("id", &TRow::Id)
        .Column("reward", &TRow::reward)
        .Nested("cost", &TRow::cost, CostBinder<Cost>())
        .Column("badge_type", &TRow::badge_type, BadgeTypeNames());
    return row;
}

// Zero passes and only values below it fail. The check does not stop here, so one row can report
// several fields.
void NotNegative(SheetRowCheck& check, const std::string& rowId, const std::string& field, int value) {
    if (value < 0) {
        check.Fail(field, fmt::format("row '{}': {} is below 0", rowId, value));
    }
}

}  // namespace

StoreSheetContainer::StoreSheetContainer(Quenby::BalanceSheets::ISheetLogger& logger)
    : BaseSheetContainer(logger) {
    platform::CsvBinder<StoreConfigSheetRow> configRow;
    configRow.Column("id", &StoreConfigSheetRow::Id)
        .Column("badge_for_extra_items_by_ads", &StoreConfigSheetRow::badge_for_extra_items_by_ads);
    // The only page without a row check: it carries just an id and the ads badge setting.
    AddSheet("config", config, configRow);

    // Built once and reused, since several pages have the same row type and differ only in name
    // and target container.
    const auto products = GroupRowBinder<ProductRow>();
    const auto currencies = GroupRowBinder<CurrencyRow>();
    AddSheet("starter_packs", starter_packs, products, RowCheck<ProductRow>(CheckProduct));

    platform::CsvBinder<DailySlotsSheetRow::RewardData> slotReward;
    slotReward
        .Column("reward_type", &DailySlotsSheetRow::RewardData::reward_type, RewardTypeExtensions::Names())
        .Column("target", &DailySlotsSheetRow::RewardData::target)
        .Column("weight", &DailySlotsSheetRow::RewardData::weight)
        .Column("amount", &DailySlotsSheetRow::RewardData::amount);
    // Each list element wraps its reward in a struct, so the reward columns sit one level deeper,
    // under "reward". The extra items below are built the same way, with a cost beside the reward.
    platform::CsvBinder<DailySlotsSheetRow::Element> slotElement;
    slotElement.Nested("reward", &DailySlotsSheetRow::Element::reward, slotReward);
    platform::CsvBinder<DailySlotsSheetRow> slot;
    slot.Column("id", &DailySlotsSheetRow::Id)
        .Nested("cost", &DailySlotsSheetRow::cost, CostBinder<CurrencyCostData>())
        .List("elements", &DailySlotsSheetRow::elements, slotElement);
    // The cost belongs to the slot as a whole here, while on the extra_items page each element has
    // its own.
    AddSheet("daily_slots", daily_slots, slot, RowCheck<DailySlotsSheetRow>(CheckDailySlot));

    AddSheet("boosters", boosters, GroupRowBinder<BoosterRow>(), RowCheck<BoosterRow>(CheckBooster));
    AddSheet("hard_packs", hard_packs, products, RowCheck<ProductRow>(CheckProduct));
    AddSheet("soft_packs", soft_packs, currencies, RowCheck<CurrencyRow>(CheckCurrency));
    AddSheet("supply_packs", supply_packs, currencies, RowCheck<CurrencyRow>(CheckCurrency));
    AddSheet("skipit_packs", skipit_packs, products, RowCheck<ProductRow>(CheckProduct));
    AddSheet("consumables", consumables, products, RowCheck<ProductRow>(CheckProduct));

    platform::CsvBinder<RewardSheetData> reward;
    // These columns are named "type" and "id", unlike "reward_type" and "target" in the daily
    // slots, so the two reward binders cannot be swapped.
    reward.Column("type", &RewardSheetData::type, RewardTypeExtensions::Names())
        .Column("id", &RewardSheetData::id)
        .Column("amount", &RewardSheetData::amount);
    platform::CsvBinder<ExtraItemsSheetRow::Element> extraElement;
    extraElement.Nested("reward", &ExtraItemsSheetRow::Element::reward, reward)
        .Nested("cost", &ExtraItemsSheetRow::Element::cost, CostBinder<CurrencyCostData>());
    platform::CsvBinder<ExtraItemsSheetRow> extra;
    extra.Column("id", &ExtraItemsSheetRow::Id).List("elements", &ExtraItemsSheetRow::elements, extraElement);
    AddSheet("extra_items", extra_items, extra, RowCheck<ExtraItemsSheetRow>(CheckExtraItems));
}

// Checks the reward alone; the cost value of a product row is not range-checked here.
void StoreSheetContainer::CheckProduct(const ProductRow& row, SheetRowCheck& check) {
    NotNegative(check, row.Id, "reward", row.reward);
}

void StoreSheetContainer::CheckCurrency(const CurrencyRow& row, SheetRowCheck& check) {
    NotNegative(check, row.Id, "reward", row.reward);
    NotNegative(check, row.Id, "cost.value", row.cost.value);
}

// Checks the cost alone; the booster's reward is not range-checked here.
void StoreSheetContainer::CheckBooster(const BoosterRow& row, SheetRowCheck& check) {
    NotNegative(check, row.Id, "cost.value", row.cost.value);
}

void StoreSheetContainer::CheckDailySlot(const DailySlotsSheetRow& row, SheetRowCheck& check) {
    NotNegative(check, row.Id, "cost.value", row.cost.value);
    for (std::size_t i = 0; i < row.elements.size(); ++i) {
        // The index goes into the field path so the message points at one element: a negative
        // amount in the third is reported as elements[2].reward.amount.
        NotNegative(check, row.Id, fmt::format("elements[{}].reward.amount", i),
                    row.elements[i].reward.amount);
    }
}

// The row has no cost of its own, so amount and cost are checked per element. A row without
// elements passes.
void StoreSheetContainer::CheckExtraItems(const ExtraItemsSheetRow& row, SheetRowCheck& check) {
    for (std::size_t i = 0; i < row.elements.size(); ++i) {
        NotNegative(check, row.Id, fmt::format("elements[{}].reward.amount", i),
                    row.elements[i].reward.amount);
        NotNegative(check, row.Id, fmt::format("elements[{}].cost.value", i), row.elements[i].cost.value);
    }
}

}  // namespace brevok::Store
