// The skin collection as the rewards collector reaches it: look-ups, unlocks with their analytics,
// fragments and the cards summary.
#pragma once

#include "economy/rewards/RewardSeams.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsFragmentsAnalyticsHandler.h"

namespace brevok::Skins {

// Holds references and no state of its own, so the five services must outlive it. Ids are resolved
// again on every call, which means no skin pointer is kept between calls.
class SkinRewardsReceiver final : public project::Rewards::ISkinRewardsReceiver {
public:
    using Interfaces = platform::di::Interfaces<project::Rewards::ISkinRewardsReceiver>;
    using Inject =
        platform::di::Inject<Quenby::SkinSystem::SkinsConfigsCollection&, SkinLockStateService&,
                             FragmentsController&, SkinsAnalytics&, SkinsFragmentsAnalyticsHandler&>;
    SkinRewardsReceiver(Quenby::SkinSystem::SkinsConfigsCollection& collection,
                        SkinLockStateService& lockState, FragmentsController& fragments,
                        SkinsAnalytics& analytics, SkinsFragmentsAnalyticsHandler& cards)
        : _collection(collection),
          _lockState(lockState),
          _fragments(fragments),
          _analytics(analytics),
          _cards(cards) {}

    // Uses the same look-up as the two Try methods, so while the collection is unchanged, true
    // here means they will find the skin too.
    [[nodiscard]] bool HasSkin(std::string_view skinId) const override {
        return _collection.FindSkin(skinId) != nullptr;
    }
    // Does not ask whether the skin was locked: a repeated call for the same id writes the flag
    // and tracks the unlock again. Callers that want one event per unlock must check beforehand.
    bool TryUnlockSkin(std::string_view skinId, std::string_view resourceType, int resourceAmount,
                       std::string_view placement) override;
    bool TryEarnFragments(std::string_view skinId, int amount, std::string_view resourceType,
                          int resourceAmount, std::string_view placement) override;
    // Takes pairs of skin id and amount and keeps their order. Repeated ids are not merged, and
    // nothing is tracked when no id is known.
    void TrackCardsEarned(std::span<const std::pair<std::string, int>> cards) override;

private:
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    SkinLockStateService& _lockState;
    FragmentsController& _fragments;
    SkinsAnalytics& _analytics;
    SkinsFragmentsAnalyticsHandler& _cards;
};

}  // namespace brevok::Skins
