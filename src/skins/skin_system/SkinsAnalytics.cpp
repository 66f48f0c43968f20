/*
 * Builds the analytics events for skins and hands them to three services: the general tracker, the
 * collector and the currencies bridge. Unlocks and upgrades go to the tracker and then to the
 * collector, received fragments to the collector and then to the currencies bridge. The methods
 * keep nothing between calls and test no values, so amounts, costs and balances are reported as
 * the caller gives them.
 */
#include "skins/skin_system/SkinsAnalytics.h"

#include <algorithm>
#include <cctype>

#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/ArmoryActionAnalyticsEventData.h"
#include "services/analytics/events/CardsCurrencyAnalyticsEventData.h"
#include "services/analytics/events/CollectorAnalytics.h"
#include "services/analytics/events/ItemProgressionAnalyticsEventData.h"
#include "services/analytics/events/SkinUnlockAnalyticsEventData.h"

namespace brevok::Skins {
namespace {

using Quenby::SkinSystem::SkinTypeExtensions;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

// A type whose member name is "Fighter" gives "skin/fighter".
std::string SkinsAnalytics::ResourceId(const Quenby::SkinSystem::Skin& skin) {
    return "skin/" + Lower(SkinTypeExtensions::MemberName(skin.GetSkinType()));
}

void SkinsAnalytics::TrackSkinUnlock(const Quenby::SkinSystem::Skin& skin, std::string_view costType,
                                     int cost, std::string_view placement, int amount) {
    const std::string typeName(SkinTypeExtensions::MemberName(skin.GetSkinType()));
    // The event carries IdPretty and the type name as written, while the collector call below uses
    // the plain Id behind the lower-case type. Changing one does not change the other.
    Dravik::Analytics::SkinUnlockAnalyticsEventData data(skin.IdPretty(), typeName, cost,
                                                         std::string(costType), std::string(placement));
    _analytic.TrackEvent("skin_unlock", Dravik::Analytics::AnalyticMask(12), &data, true);
    // For a type named "Fighter" and the id "f1" the item is "fighter/f1".
    _collector.TrackItemReceive(Lower(typeName) + "/" + skin.Id(), "skin", cost, costType, placement, amount);
}

void SkinsAnalytics::TrackSkinUpgradeEvent(const Quenby::SkinSystem::Skin& skin, int level,
                                           std::string_view costType, int cost, std::string_view placement) {
    Dravik::Analytics::ItemProgressionAnalyticsEventData data(
        skin.EventId(), "skin_upgrade", level, std::string(costType), cost, std::string(placement));
    // The event data is a local passed by address, so it must stay alive until TrackEvent returns.
    _analytic.TrackEvent("item_progression", Dravik::Analytics::AnalyticMask(44), &data, true);
    // The amount is fixed at 1, since one call stands for one upgrade; the level reached goes into
    // the first event and not into this one.
    _collector.TrackItemReceive(skin.EventId(), "skin_upgrade", cost, costType, placement, 1);
}

void SkinsAnalytics::TrackSkinFragmentsReceive(const Quenby::SkinSystem::Skin& skin, int amount, int balance,
                                               std::string_view resourceType, int cost,
                                               std::string_view placement) {
    // One receipt is reported twice, as an item with its cost and as an earned currency with the
    // balance. The skin's EventId appears in both, the ResourceId in the currency report alone.
    _collector.TrackItemReceive(skin.EventId(), "skin_fragment", cost, resourceType, placement, amount);
    _currencies.TrackCurrencyEarn("skin_fragment", amount, static_cast<float>(balance), resourceType,
                                  ResourceId(skin), placement, false, skin.EventId());
}

void SkinsAnalytics::TrackSkinFragmentsSpend(const Quenby::SkinSystem::Skin& skin, int amount, int balance,
                                             std::string_view resourceType, std::string_view placement) {
    // Spending has no collector call; the currencies bridge alone hears of it.
    _currencies.TrackCurrencySpend("skin_fragment", amount, static_cast<float>(balance), resourceType,
                                   ResourceId(skin), placement, skin.EventId());
}

void SkinsAnalytics::TrackSkinPreview(const Quenby::SkinSystem::Skin& skin, std::string_view placement) {
    _collector.TrackItemPreview(skin.IdPretty(), "skin", placement);
}

void SkinsAnalytics::TrackCardsCurrency(std::string_view armoryId, std::string_view armoryBalance) {
    // The balance arrives as ready-made text and is copied unchanged.
    Dravik::Analytics::CardsCurrencyAnalyticsEventData data{std::string(armoryId),
                                                            std::string(armoryBalance)};
    _analytic.TrackEvent("cards_currency", Dravik::Analytics::AnalyticMask(12), &data, true);
}

void SkinsInventoryAnalytics::TrackArmoryAction(std::string_view action, const Quenby::SkinSystem::Skin& skin,
                                                int armoryLevel, int cardsUsed) {
    // The skin is named by Id here, not by IdPretty or EventId as in some of the other events.
    Dravik::Analytics::ArmoryActionAnalyticsEventData data(std::string(action), skin.Id(),
                                                           SkinTypeExtensions::MemberName(skin.GetSkinType()),
                                                           armoryLevel, cardsUsed);
    _analytic.TrackEvent("armory_action", Dravik::Analytics::AnalyticMask(12), &data, true);
}

}  // namespace brevok::Skins
