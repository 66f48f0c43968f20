/*
 * Reports bonus activity along two paths. Kinds the latest activation turned on become resource
 * entries of the battle, read from the activator's list, so that call belongs after the picks are
 * activated and before another activation replaces the list. Units earned or picked become
 * currency events, which are dropped when no currency analytics is bound.
 */
#include "abilities/bonuses/BonusesAnalytics.h"

#include <string>

#include "abilities/bonuses/IConsumableCurrencyAnalytics.h"
#include "abilities/bonuses/PreBattleBonusesActivator.h"
#include "services/analytics/core/AnalyticsValue.h"

namespace brevok::Bonuses {

namespace {

constexpr std::string_view ConsumableId = "consumable";
constexpr std::string_view StartBonusPrefix = "start_bonus";

std::string LowerName(EBonusType type) {
    return Dravik::Analytics::ToLowerInvariant(BonusTypeExtensions::MemberName(type));
}

}  // namespace

void BonusesAnalytics::AddActivatedBonusesForAnalytics(Gameplays::Analytics::RewardsMap& spends) const {
    for (EBonusType type : _preBattleBonusesActivator.Activated()) {
        // The member name keeps its case here, unlike in the currency events: EXTRA_BASE gives the
        // key start_bonus_EXTRA_BASE with the value 1.
        spends.emplace_back(
            std::string(StartBonusPrefix) + "_" + std::string(BonusTypeExtensions::MemberName(type)), 1);
    }
}

void BonusesAnalytics::TrackCurrencyEarnEvent(EBonusType type, int availableAmount, app::ECostType costType,
                                              std::string_view placement) {
    if (_currencyAnalytics == nullptr) {
        return;
    }
    // What was paid goes in as the resource id, so ADS is reported as "ads", while the bonus kind
    // travels in the last argument.
    const std::string resourceId =
        Dravik::Analytics::ToLowerInvariant(app::CostTypeExtensions::MemberName(costType));
    _currencyAnalytics->TrackCurrencyEarn(ConsumableId, 1, static_cast<float>(availableAmount), ConsumableId,
                                          resourceId, placement, false, LowerName(type));
}

void BonusesAnalytics::TrackCurrencySpendEvent(EBonusType type, int availableAmount,
                                               std::string_view placement) {
    if (_currencyAnalytics == nullptr) {
        return;
    }
    // This call spends nothing itself, so the balance is worked out here: 3 owned units are
    // reported as 2.
    _currencyAnalytics->TrackCurrencySpend(ConsumableId, 1, static_cast<float>(availableAmount - 1),
                                           ConsumableId, ConsumableId, placement, LowerName(type));
}

}  // namespace brevok::Bonuses
