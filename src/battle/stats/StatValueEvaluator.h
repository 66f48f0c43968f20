// Evaluates a stat now: an owner's meta value through the owner's impacts, and for a single target
// that owner value through the target's own impacts.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class IImpactable;
class MetaStatsCacheService;
class StatImpactStore;

class StatValueEvaluator final {
public:
    using Inject = platform::di::Inject<MetaStatsCacheService&, StatImpactStore&>;
    StatValueEvaluator(MetaStatsCacheService& metaStats, StatImpactStore& impactStore)
        : _metaStatsCacheService(metaStats), _impactStore(impactStore) {}
    StatValueEvaluator(const StatValueEvaluator&) = delete;
    StatValueEvaluator& operator=(const StatValueEvaluator&) = delete;

    [[nodiscard]] float Evaluate(app::PlayerType owner, app::EUpgradeType kind);
    // Uses the target's current owner.
    [[nodiscard]] float Evaluate(const IImpactable& target, app::EUpgradeType kind);

private:
    MetaStatsCacheService& _metaStatsCacheService;
    StatImpactStore& _impactStore;
};

}  // namespace brevok::Gameplays
