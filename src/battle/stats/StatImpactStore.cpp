#include "battle/stats/StatImpactStore.h"

namespace brevok::Gameplays {

StatImpactStore::~StatImpactStore() {
    for (auto& [target, impacts] : _targetImpacts) {
        const_cast<IImpactable*>(target)->Cleared.Unsubscribe(impacts.cleared);
    }
}

void StatImpactStore::AddImpact(app::PlayerType owner, const StatImpact& impact) {
    _commonImpacts[owner][impact.UpgradeType].Add(impact);
}

bool StatImpactStore::TryRemoveImpact(app::PlayerType owner, const StatImpact& impact) {
    auto ownerIt = _commonImpacts.find(owner);
    if (ownerIt == _commonImpacts.end()) {
        return false;
    }
    auto bucketIt = ownerIt->second.find(impact.UpgradeType);
    if (bucketIt == ownerIt->second.end() || !bucketIt->second.Remove(impact)) {
        return false;
    }
    if (bucketIt->second.IsEmpty()) {
        ownerIt->second.erase(bucketIt);
        if (ownerIt->second.empty()) {
            _commonImpacts.erase(ownerIt);
        }
    }
    return true;
}

void StatImpactStore::AddTargetImpact(IImpactable& target, const StatImpact& impact) {
    TargetImpacts& impacts = _targetImpacts[&target];
    target.Cleared.Unsubscribe(impacts.cleared);
    impacts.cleared = target.Cleared.Subscribe([this](IImpactable& cleared) { DropTarget(cleared); });
    impacts.buckets[impact.UpgradeType].Add(impact);
}

bool StatImpactStore::TryRemoveTargetImpact(IImpactable& target, const StatImpact& impact) {
    auto targetIt = _targetImpacts.find(&target);
    if (targetIt == _targetImpacts.end()) {
        return false;
    }
    ImpactBuckets& buckets = targetIt->second.buckets;
    auto bucketIt = buckets.find(impact.UpgradeType);
    if (bucketIt == buckets.end() || !bucketIt->second.Remove(impact)) {
        return false;
    }
    if (bucketIt->second.IsEmpty()) {
        buckets.erase(bucketIt);
        if (buckets.empty()) {
            DropTarget(target);
        }
    }
    return true;
}

float StatImpactStore::ApplyForPlayer(app::PlayerType owner, app::EUpgradeType kind, float baseValue) const {
    auto ownerIt = _commonImpacts.find(owner);
    if (ownerIt == _commonImpacts.end()) {
        return baseValue;
    }
    auto bucketIt = ownerIt->second.find(kind);
    return bucketIt == ownerIt->second.end() ? baseValue : bucketIt->second.Apply(baseValue);
}

float StatImpactStore::ApplyForTarget(const IImpactable& target, app::EUpgradeType kind, float value) const {
    auto targetIt = _targetImpacts.find(&target);
    if (targetIt == _targetImpacts.end()) {
        return value;
    }
    auto bucketIt = targetIt->second.buckets.find(kind);
    return bucketIt == targetIt->second.buckets.end() ? value : bucketIt->second.Apply(value);
}

void StatImpactStore::DropTarget(IImpactable& target) {
    auto targetIt = _targetImpacts.find(&target);
    if (targetIt == _targetImpacts.end()) {
        return;
    }
    target.Cleared.Unsubscribe(targetIt->second.cleared);
    _targetImpacts.erase(targetIt);
}

}  // namespace brevok::Gameplays
