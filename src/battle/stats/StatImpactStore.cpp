/*
 * Translates owners and targets into the target numbers of one StatImpactTable and passes the work
 * on to it. Adding an impact to a target acquires a stat slot, while removing and applying only
 * look the slot up. The slot-cleared subscription drops a target's rows, so the slot's next user
 * does not inherit them.
 */
#include "battle/stats/StatImpactStore.h"

#include "battle/stats/StatTargets.h"

namespace brevok::Gameplays {

StatImpactStore::StatImpactStore(StatTargets& targets) : _targets(targets) {
    _slotCleared = _targets.SlotCleared.Subscribe(
        [this](std::uint32_t slot, IImpactable&) { _table.ClearTarget(StatImpactTable::SlotTarget(slot)); });
}

StatImpactStore::~StatImpactStore() {
    // The callback uses _table through this, so it has to go before the table is destroyed.
    _targets.SlotCleared.Unsubscribe(_slotCleared);
}

StatImpactId StatImpactStore::AddImpact(app::PlayerType owner, const StatImpact& impact,
                                        StatImpactId groupWith, bool held) {
    return _table.Add(StatImpactTable::OwnerTarget(owner), impact, groupWith, held);
}

bool StatImpactStore::TryRemoveImpact(app::PlayerType owner, const StatImpact& impact) {
    return _table.RemoveEqual(StatImpactTable::OwnerTarget(owner), impact);
}

StatImpactId StatImpactStore::AddTargetImpact(IImpactable& target, const StatImpact& impact, bool held) {
    // Checked before the target takes a slot.
    ImpactBucket::CheckOperation(impact.OperationType);
    (void)StatImpactTable::KindIndex(impact.UpgradeType);
    return _table.Add(StatImpactTable::SlotTarget(_targets.Acquire(target)), impact, {}, held);
}

// A target without a slot has no impacts, so the answer is false and no slot is taken for it.
bool StatImpactStore::TryRemoveTargetImpact(IImpactable& target, const StatImpact& impact) {
    const std::uint32_t slot = _targets.Find(target);
    return slot != StatTargets::NONE && _table.RemoveEqual(StatImpactTable::SlotTarget(slot), impact);
}

float StatImpactStore::ApplyForPlayer(app::PlayerType owner, app::EUpgradeType kind, float baseValue) {
    return _table.Apply(StatImpactTable::OwnerTarget(owner), kind, baseValue);
}

float StatImpactStore::ApplyForTarget(const IImpactable& target, app::EUpgradeType kind, float value) {
    const std::uint32_t slot = _targets.Find(target);
    // Without a slot there is nothing to fold, and the value comes back as it was passed.
    return slot == StatTargets::NONE ? value : _table.Apply(StatImpactTable::SlotTarget(slot), kind, value);
}

}  // namespace brevok::Gameplays
