// The availability of sources that open another feature: each is open while its feature says so
// and otherwise locked at the feature's unlock level, and announces its id when the feature's state
// changes. The quest provider answers per collection (the entry's Data) and only announces
// changes of collections some "quests" entry of the sources config names. Main thread only.
#pragma once

#include <set>

#include "economy/minishop/IMiniShopSourceAvailabilityProvider.h"
#include "economy/minishop/MiniShopFeatureSeams.h"
#include "economy/minishop/MiniShopIdLess.h"
#include "economy/minishop/MiniShopSourcesConfig.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::MiniShop {

// Stands apart from the template below, since its feature's IsActive takes a collection id and its
// event carries one.
class MiniShopQuestAvailabilityProvider final : public IMiniShopSourceAvailabilityProvider,
                                                public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceAvailabilityProvider>;
    using Inject = platform::di::Inject<IMiniShopQuests&, const MiniShopSourcesConfig&>;
    MiniShopQuestAvailabilityProvider(IMiniShopQuests& quests, const MiniShopSourcesConfig& config);
    // The subscribed handler captures this, so the object must keep its identity: for a copy,
    // changes would still be announced by the original.
    MiniShopQuestAvailabilityProvider(const MiniShopQuestAvailabilityProvider&) = delete;
    MiniShopQuestAvailabilityProvider& operator=(const MiniShopQuestAvailabilityProvider&) = delete;

    // After this no change is announced, while SourceIds and GetAvailability go on answering.
    void Dispose() override { _subscriptions.Clear(); }
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData& data) const override;

private:
    // Borrowed and read again at each GetAvailability, so the feature has to outlive the
    // provider's use.
    IMiniShopQuests& _quests;
    // Filled in the constructor and unchanged afterwards. MiniShopIdLess decides which ids count
    // as equal, for duplicates as well as for the handler's lookup.
    std::set<std::string, MiniShopIdLess> _collectionIds;
    platform::SubscriptionBag _subscriptions;
};

// A feature read through IsAvailableState, an unlock level and AvailableStateChanged.
template <class Feature>
class MiniShopFeatureAvailabilityProvider : public IMiniShopSourceAvailabilityProvider,
                                            public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceAvailabilityProvider>;
    // Both members are set before the subscription, whose handler reads _sourceIds. UnlockLevel is
    // not called here, as a virtual call in a base constructor would not reach the derived class.
    MiniShopFeatureAvailabilityProvider(Feature& feature, std::string_view sourceId)
        : _feature(feature), _sourceIds{std::string(sourceId)} {
        _subscriptions.Add(_feature.AvailableStateChanged,
                           [this](bool) { AvailabilityChanged.Invoke(_sourceIds.front()); });
    }
    MiniShopFeatureAvailabilityProvider(const MiniShopFeatureAvailabilityProvider&) = delete;
    MiniShopFeatureAvailabilityProvider& operator=(const MiniShopFeatureAvailabilityProvider&) = delete;

    void Dispose() override { _subscriptions.Clear(); }
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override { return _sourceIds; }
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData&) const override {
        // A closed feature whose UnlockLevel is 12 gives LockedAt(12). The state is asked for on
        // each call, so the answer does not depend on an event having arrived.
        return _feature.IsAvailableState() ? MiniShopSourceAvailability::Available()
                                           : MiniShopSourceAvailability::LockedAt(UnlockLevel());
    }

protected:
    // Left to the derived class because the features name their level differently:
    // ActivateFromLevel for idle earning and lucky wheel, AvailableFromLevel for daily operations.
    [[nodiscard]] virtual int UnlockLevel() const = 0;
    Feature& _feature;

private:
    // Holds exactly one id, given at construction; the handler's front() relies on that.
    std::vector<std::string> _sourceIds;
    // Declared after _sourceIds, so it is destroyed first, before the id its handler reads.
    platform::SubscriptionBag _subscriptions;
};

// Ties the template to one feature: the Inject alias names what the constructor takes, and the
// constructor adds the source id.
class MiniShopIdleEarningAvailabilityProvider final
    : public MiniShopFeatureAvailabilityProvider<IMiniShopIdleEarning> {
public:
    using Inject = platform::di::Inject<IMiniShopIdleEarning&>;
    explicit MiniShopIdleEarningAvailabilityProvider(IMiniShopIdleEarning& feature);

private:
    [[nodiscard]] int UnlockLevel() const override { return _feature.ActivateFromLevel(); }
};

class MiniShopLuckyWheelAvailabilityProvider final
    : public MiniShopFeatureAvailabilityProvider<IMiniShopLuckyWheel> {
public:
    using Inject = platform::di::Inject<IMiniShopLuckyWheel&>;
    explicit MiniShopLuckyWheelAvailabilityProvider(IMiniShopLuckyWheel& feature);

private:
    [[nodiscard]] int UnlockLevel() const override { return _feature.ActivateFromLevel(); }
};

class MiniShopDailyOperationsAvailabilityProvider final
    : public MiniShopFeatureAvailabilityProvider<IMiniShopDailyOperations> {
public:
    using Inject = platform::di::Inject<IMiniShopDailyOperations&>;
    explicit MiniShopDailyOperationsAvailabilityProvider(IMiniShopDailyOperations& feature);

private:
    [[nodiscard]] int UnlockLevel() const override { return _feature.AvailableFromLevel(); }
};

// Kept apart from the template because its feature offers IsSystemActive and ActiveStateChanged,
// not IsAvailableState and AvailableStateChanged.
class MiniShopRegionRushAvailabilityProvider final : public IMiniShopSourceAvailabilityProvider,
                                                     public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IMiniShopSourceAvailabilityProvider>;
    using Inject = platform::di::Inject<IMiniShopRegionRush&>;
    explicit MiniShopRegionRushAvailabilityProvider(IMiniShopRegionRush& regionRush);
    MiniShopRegionRushAvailabilityProvider(const MiniShopRegionRushAvailabilityProvider&) = delete;
    MiniShopRegionRushAvailabilityProvider& operator=(const MiniShopRegionRushAvailabilityProvider&) = delete;

    void Dispose() override { _subscriptions.Clear(); }
    [[nodiscard]] const std::vector<std::string>& SourceIds() const override;
    // The data argument is ignored, so each region rush entry gets the same answer.
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData& data) const override;

private:
    IMiniShopRegionRush& _regionRush;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::MiniShop
