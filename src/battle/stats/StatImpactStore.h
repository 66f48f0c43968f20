// Holds every impact applied in the battle, per owner (common impacts) and per single target, as
// rows of one impact table: nothing is allocated per impact within the reserved capacity and a
// stat's value is folded from its live rows, so nothing lingers after the last removal. A target's
// impacts all go when it raises Cleared. Main thread only.
#pragma once

#include <cstdint>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/stats/StatImpactTable.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class IImpactable;
class StatTargets;

class StatImpactStore final {
public:
    using Inject = platform::di::Inject<StatTargets&>;
    explicit StatImpactStore(StatTargets& targets);
    ~StatImpactStore();
    StatImpactStore(const StatImpactStore&) = delete;
    StatImpactStore& operator=(const StatImpactStore&) = delete;

    // Room for that many target slots and live impacts without allocating.
    void Reserve(std::size_t targetSlots, std::size_t impacts) { _table.Reserve(targetSlots, impacts); }

    // A group the impacts added with it as groupWith are removed with (an impact on every owner).
    StatImpactId AddGroup() { return _table.AddGroup(); }
    // held: the impact's adder removes it by id (see StatImpactTable::RemoveEqual).
    StatImpactId AddImpact(app::PlayerType owner, const StatImpact& impact, StatImpactId groupWith = {},
                           bool held = false);
    [[nodiscard]] bool TryRemoveImpact(app::PlayerType owner, const StatImpact& impact);
    // Registers the target's slot when it has none; its impacts go when it raises Cleared.
    StatImpactId AddTargetImpact(IImpactable& target, const StatImpact& impact, bool held = false);
    [[nodiscard]] bool TryRemoveTargetImpact(IImpactable& target, const StatImpact& impact);
    // Removes an added impact and its group; false for a stale id (removed, or its target cleared).
    bool Remove(StatImpactId id) { return _table.Remove(id); }

    // baseValue through the owner's impacts of kind; unchanged without any.
    [[nodiscard]] float ApplyForPlayer(app::PlayerType owner, app::EUpgradeType kind, float baseValue);
    // value through the target's own impacts of kind; unchanged without any.
    [[nodiscard]] float ApplyForTarget(const IImpactable& target, app::EUpgradeType kind, float value);

    [[nodiscard]] StatImpactTable& Table() { return _table; }

private:
    StatTargets& _targets;
    StatImpactTable _table;
    platform::SubscriptionId _slotCleared = 0;
};

}  // namespace brevok::Gameplays
