/*
 * Answers whether the feature behind a source is open and passes the feature's change events on as
 * AvailabilityChanged. The quest and region rush providers subscribe and answer here themselves,
 * while the other three hand their feature and source id to the shared template base. The events
 * carry the source id and not the new state, so a listener calls GetAvailability for that.
 */
#include "economy/minishop/MiniShopFeatureAvailabilityProviders.h"

#include "economy/minishop/MiniShopSourceActionKeys.h"
#include "platform/core/Text.h"

namespace brevok::MiniShop {

MiniShopQuestAvailabilityProvider::MiniShopQuestAvailabilityProvider(IMiniShopQuests& quests,
                                                                     const MiniShopSourcesConfig& config)
    : _quests(quests) {
    // Collects the quest collections the config names, before subscribing; the config is read here
    // and not kept. Source ids match in any letter case.
    for (const MiniShopSourceConfigEntry& entry : config.Sources) {
        if (platform::EqualsIgnoringCase(entry.SourceId, MiniShopSourceActionKeys::Quests)) {
            _collectionIds.insert(entry.Data);
        }
    }
    _subscriptions.Add(_quests.QuestSystemStateChanged, [this](const std::string& collectionId, bool) {
        // With an entry for collection A alone, a change of A is announced and a change of B is
        // dropped.
        if (_collectionIds.contains(collectionId)) {
            AvailabilityChanged.Invoke(SourceIds().front());
        }
    });
}

const std::vector<std::string>& MiniShopQuestAvailabilityProvider::SourceIds() const {
    // Static because the caller gets a reference that has to outlive the call; the list must stay
    // non-empty for the front() in the event handler.
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::Quests)};
    return ids;
}

MiniShopSourceAvailability MiniShopQuestAvailabilityProvider::GetAvailability(
    const MiniShopSourceData& data) const {
    // The unlock level is the same for each collection; only the active check uses the entry's
    // Data.
    return _quests.IsActive(data.Data)
               ? MiniShopSourceAvailability::Available()
               : MiniShopSourceAvailability::LockedAt(_quests.QuestsStartShowFromLevel());
}

MiniShopIdleEarningAvailabilityProvider::MiniShopIdleEarningAvailabilityProvider(
    IMiniShopIdleEarning& feature)
    : MiniShopFeatureAvailabilityProvider(feature, MiniShopSourceActionKeys::IdleEarning) {}

MiniShopLuckyWheelAvailabilityProvider::MiniShopLuckyWheelAvailabilityProvider(IMiniShopLuckyWheel& feature)
    : MiniShopFeatureAvailabilityProvider(feature, MiniShopSourceActionKeys::LuckyWheel) {}

MiniShopDailyOperationsAvailabilityProvider::MiniShopDailyOperationsAvailabilityProvider(
    IMiniShopDailyOperations& feature)
    : MiniShopFeatureAvailabilityProvider(feature, MiniShopSourceActionKeys::DailyOperations) {}

MiniShopRegionRushAvailabilityProvider::MiniShopRegionRushAvailabilityProvider(
    IMiniShopRegionRush& regionRush)
    : _regionRush(regionRush) {
    _subscriptions.Add(_regionRush.ActiveStateChanged,
                       [this](bool) { AvailabilityChanged.Invoke(SourceIds().front()); });
}

const std::vector<std::string>& MiniShopRegionRushAvailabilityProvider::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::RegionRush)};
    return ids;
}

MiniShopSourceAvailability MiniShopRegionRushAvailabilityProvider::GetAvailability(
    const MiniShopSourceData&) const {
    return _regionRush.IsSystemActive()
               ? MiniShopSourceAvailability::Available()
               : MiniShopSourceAvailability::LockedAt(_regionRush.ActivateFromLevel());
}

}  // namespace brevok::MiniShop
