/*
 * Turns the rows of the store balance pages into the item lists the store configs hold. Each
 * TryParse builds its whole list in a local vector and hands it over with SetBalance as the last
 * step, so an exception halfway through a page leaves the config as it was. The product and
 * currency parsers share one loop per base class and leave the target group to the derived class's
 * SetBalance. Consumables reuse the product conversion and add a parsed level, and daily slots
 * send each element through ReadSlotElement before it is kept.
 */
#include "economy/store/sheet/StoreSheetParsers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "battle/rewards/EBonusType.h"
#include "economy/store/ExtraItemsConfig.h"
#include "platform/core/Log.h"

namespace brevok::Store {
namespace {

using project::Rewards::ERewardType;
using project::Rewards::RewardTypeExtensions;

// Targets accepted for rewards that are not CONSUMABLE. The comparison is exact and
// case-sensitive, so "RARE" passes while "Rare" and an empty target do not.
constexpr std::array<std::string_view, 5> RarityNames = {"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"};

void WarnNotValid(const char* className, const char* method, const std::string& sheetName) {
    platform::Log::Warning(className, method, sheetName + " is not valid");
}

// Throws on every call, so the checks that use it need no return or else branch after it.
[[noreturn]] void OutOfRange(const std::string& message, const char* parameter, const std::string& value) {
    throw std::invalid_argument(fmt::format("{} (parameter '{}', value {})", message, parameter, value));
}

// The invariant decimal form of a 32-bit integer, surrounding spaces allowed.
bool TryParseLevel(std::string_view text, int& level) {
    // Only the space character is trimmed; a tab stays in the text and makes the parse fail.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    // std::from_chars takes a leading minus but not a plus, so one plus is dropped by hand: " +12
    // " is read as 12.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // std::from_chars stops at the first character it cannot use, so "12a" yields 12 with end
    // before the "a" and is refused by the end comparison. A number too large for int comes back
    // as an error instead of wrapping.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// A CONSUMABLE may leave its target empty or must name a bonus type exactly. Every other type is
// held to the rarity names, which is right only because ReadSlotElement has already refused all
// types but SKIN_FRAGMENTS.
bool IsTargetAccepted(ERewardType type, const std::string& target) {
    if (type == ERewardType::CONSUMABLE) {
        Bonuses::EBonusType bonus{};
        return target.empty() || Bonuses::BonusTypeExtensions::TryParseExact(target, bonus);
    }
    return std::find(RarityNames.begin(), RarityNames.end(), target) != RarityNames.end();
}

// The checks run in order (weight, amount, type, target) and the first failure decides the
// message.
DailySlotRewardEntry ReadSlotElement(const std::string& id, const DailySlotsSheetRow::RewardData& element) {
    if (element.weight < 0) {
        OutOfRange("Daily slot '" + id + "' reward weight cannot be negative.", "weight",
                   std::to_string(element.weight));
    }
    // A weight of 0 marks an element that is never drawn, so its amount does not matter.
    if (element.weight > 0 && element.amount <= 0) {
        OutOfRange("Daily slot '" + id + "' active reward amount must be positive.", "amount",
                   std::to_string(element.amount));
    }
    // A weight of 0 excuses only the amount: a never-drawn element still needs a supported type
    // and a valid target.
    if (element.reward_type != ERewardType::CONSUMABLE &&
        element.reward_type != ERewardType::SKIN_FRAGMENTS) {
        OutOfRange("Daily slot '" + id + "' has unsupported reward type.", "reward_type",
                   RewardTypeExtensions::MemberName(element.reward_type));
    }
    if (!IsTargetAccepted(element.reward_type, element.target)) {
        throw std::invalid_argument(fmt::format("Daily slot '{}' has invalid {} target '{}'.", id,
                                                RewardTypeExtensions::MemberName(element.reward_type),
                                                element.target));
    }
    return {element.reward_type, element.target, element.weight, element.amount};
}

}  // namespace

// Shared by the product groups and the consumables page, so both carry the same fields. The values
// are positional and must follow the order ProductStoreItemData expects.
ProductStoreItemData BaseProductsStoreGroupParser::ToItem(const StoreSheetContainer::ProductRow& row) {
    return {row.Id, row.reward, row.cost.cost_type, row.cost.value, row.badge_type};
}

bool BaseProductsStoreGroupParser::TryParse(const std::vector<StoreSheetContainer::ProductRow>& sheet,
                                            StoreItemsConfig& config) const {
    if (sheet.empty()) {
        WarnNotValid("BaseProductsStoreGroupParser", "TryParseInternal", _sheetName);
        return false;
    }
    std::vector<ProductStoreItemData> items;
    items.reserve(sheet.size());
    for (const auto& row : sheet) {
        items.push_back(ToItem(row));
    }
    // The virtual call picks the group to fill. Rows arrive in sheet order, and repeated ids are
    // passed on as they are.
    SetBalance(std::move(items), config);
    return true;
}

bool BaseCurrencyStoreGroupParser::TryParse(const std::vector<StoreSheetContainer::CurrencyRow>& sheet,
                                            StoreItemsConfig& config) const {
    if (sheet.empty()) {
        WarnNotValid("BaseCurrencyStoreGroupParser", "TryParseInternal", _sheetName);
        return false;
    }
    std::vector<StoreItemData> items;
    items.reserve(sheet.size());
    for (const auto& row : sheet) {
        items.push_back({row.Id, row.reward, row.cost.cost_type, row.cost.value, row.badge_type});
    }
    SetBalance(std::move(items), config);
    return true;
}

bool BoostersStoreSheetParser::TryParse(const std::vector<StoreSheetContainer::BoosterRow>& sheet,
                                        StoreItemsConfig& config) const {
    if (sheet.empty()) {
        WarnNotValid("BoostersStoreSheetParser", "TryParseInternal", "BoostersSheet");
        return false;
    }
    std::vector<StoreBoosterItemData> items;
    items.reserve(sheet.size());
    for (const auto& row : sheet) {
        items.push_back({row.Id, row.reward, row.cost.cost_type, row.cost.value});
    }
    config.Boosters().SetBalance(std::move(items));
    return true;
}

bool ConsumablesStoreSheetParser::TryParse(const std::vector<StoreSheetContainer::ProductRow>& sheet,
                                           StoreItemsConfig& config) const {
    if (sheet.empty()) {
        WarnNotValid("ConsumablesStoreSheetParser", "TryParseInternal", "ConsumablesSheet");
        return false;
    }
    std::vector<ConsumablesStoreItemData> items;
    items.reserve(sheet.size());
    // Holds parsed numbers, not id texts, so "5" and "+5" count as the same level and the second
    // one throws.
    std::set<int> levels;
    for (const auto& row : sheet) {
        int level = 0;
        if (!TryParseLevel(row.Id, level)) {
            throw std::invalid_argument("ConsumablesStoreSheetParser->TryParseInternal: level '" + row.Id +
                                        "' is not an integer");
        }
        if (!levels.insert(level).second) {
            throw std::invalid_argument(
                fmt::format("ConsumablesStoreSheetParser->TryParseInternal: Duplicate level '{}'", level));
        }
        // The item inside keeps the row's id text as written; only the level beside it is the
        // parsed number.
        items.push_back({level, BaseProductsStoreGroupParser::ToItem(row)});
    }
    // Rows for levels 20, 1 and 10 are stored as 1, 10, 20, whatever their order in the sheet.
    // Levels are unique by now, so no ties arise.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.LevelNumber < b.LevelNumber; });
    config.Consumables().SetBalance(std::move(items));
    return true;
}

bool DailySlotsStoreSheetParser::TryParse(const std::vector<DailySlotsSheetRow>& sheet,
                                          StoreItemsConfig& config) const {
    if (sheet.empty()) {
        WarnNotValid("DailySlotsStoreSheetParser", "TryParseInternal", "DailySlotsSheet");
        return false;
    }
    std::vector<DailySlotConfig> slots;
    slots.reserve(sheet.size());
    for (const DailySlotsSheetRow& row : sheet) {
        DailySlotConfig slot{row.Id, row.cost.cost_type, row.cost.value, {}};
        // Wider than the int weights, because their sum can pass the int range: two weights of
        // 2,000,000,000 add up to 4,000,000,000.
        long long totalWeight = 0;
        for (const DailySlotsSheetRow::Element& element : row.elements) {
            // Reading comes before adding, so a negative weight throws and never lowers the total.
            slot.Rewards.push_back(ReadSlotElement(row.Id, element.reward));
            totalWeight += element.reward.weight;
        }
        // With negative weights already refused, this catches a total of exactly 0: a row without
        // elements, or one whose weights are all 0. Weights 0, 0 and 3 pass with a total of 3.
        if (totalWeight <= 0) {
            throw std::invalid_argument("Daily slot '" + row.Id +
                                        "' must have a positive total reward weight.");
        }
        slots.push_back(std::move(slot));
    }
    config.DailySlots().SetBalance(std::move(slots));
    return true;
}

bool ExtraItemsStoreSheetParser::TryParse(const std::vector<ExtraItemsSheetRow>& sheet,
                                          ExtraItemsConfig& config) const {
    if (sheet.empty()) {
        platform::Log::Warning("ExtraItemsStoreSheetParser", "TryParse", "Extra items sheet is not valid");
        return false;
    }
    std::vector<ExtraItemsGroupConfig> groups;
    groups.reserve(sheet.size());
    for (const ExtraItemsSheetRow& row : sheet) {
        // A row without elements still gives a group, with an empty item list. Items keep the
        // order of the row's elements.
        ExtraItemsGroupConfig group{row.Id, {}};
        for (const ExtraItemsSheetRow::Element& element : row.elements) {
            group.Items.push_back({element.reward.type, element.reward.id, element.reward.amount,
                                   element.cost.cost_type, element.cost.value});
        }
        groups.push_back(std::move(group));
    }
    config.SetBalance(std::move(groups));
    return true;
}

}  // namespace brevok::Store
