/*
 * Nothing is kept between calls, so a result is only as fresh as the meta cache: after a meta
 * change, refresh MetaStatsCacheService before evaluating. The target overload builds on the owner
 * one.
 */
#include "battle/stats/StatValueEvaluator.h"

#include "battle/stats/IImpactable.h"
#include "battle/stats/MetaStatsCacheService.h"
#include "battle/stats/StatImpactStore.h"

namespace brevok::Gameplays {

float StatValueEvaluator::Evaluate(app::PlayerType owner, app::EUpgradeType kind) {
    return _impactStore.ApplyForPlayer(owner, kind, _metaStatsCacheService.GetCachedMetaStat(owner, kind));
}

float StatValueEvaluator::Evaluate(const IImpactable& target, app::EUpgradeType kind) {
    return _impactStore.ApplyForTarget(target, kind, Evaluate(target.Owner(), kind));
}

}  // namespace brevok::Gameplays
