// Holds every impact applied in the battle: per owner (common impacts) and per single target.
// Empty buckets and empty owners or targets are dropped at once, so nothing lingers after the last
// removal. A target's impacts all go when it raises Cleared. Main thread only.
#pragma once

#include <map>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/stats/IImpactable.h"
#include "battle/stats/ImpactBucket.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class StatImpactStore final {
public:
    using Inject = platform::di::Inject<>;
    StatImpactStore() = default;
    ~StatImpactStore();
    StatImpactStore(const StatImpactStore&) = delete;
    StatImpactStore& operator=(const StatImpactStore&) = delete;

    void AddImpact(app::PlayerType owner, const StatImpact& impact);
    [[nodiscard]] bool TryRemoveImpact(app::PlayerType owner, const StatImpact& impact);
    // Subscribes to the target's Cleared once; the target must raise it before it is destroyed.
    void AddTargetImpact(IImpactable& target, const StatImpact& impact);
    [[nodiscard]] bool TryRemoveTargetImpact(IImpactable& target, const StatImpact& impact);

    // baseValue through the owner's bucket of kind; unchanged without one.
    [[nodiscard]] float ApplyForPlayer(app::PlayerType owner, app::EUpgradeType kind, float baseValue) const;
    // value through the target's own bucket of kind; unchanged without one.
    [[nodiscard]] float ApplyForTarget(const IImpactable& target, app::EUpgradeType kind, float value) const;

private:
    struct TargetImpacts {
        ImpactBuckets buckets;
        platform::SubscriptionId cleared = 0;
    };

    void DropTarget(IImpactable& target);

    std::map<app::PlayerType, ImpactBuckets> _commonImpacts;
    std::map<const IImpactable*, TargetImpacts> _targetImpacts;
};

}  // namespace brevok::Gameplays
