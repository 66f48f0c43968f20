// The stat impacts the timed production skills keep on their targets: per target the skill owner
// it was applied for, the impact's handle and the target's Cleared subscription. Targets are the
// stage's buildings (room for 64 is reserved), so adding and removing allocate nothing. Main thread
// only.
#pragma once

#include <cstddef>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/stats/IImpactable.h"
#include "battle/stats/StatImpactHandle.h"
#include "platform/core/Event.h"

namespace brevok::Skills {

class TemporaryTargetImpacts {
public:
    struct Entry {
        Gameplays::IImpactable* Target = nullptr;
        app::PlayerType By = app::PlayerType::Neutral;
        Gameplays::StatImpactHandle Handle;
        platform::SubscriptionId Cleared = 0;
    };

    TemporaryTargetImpacts() { _entries.reserve(ReservedTargets); }
    TemporaryTargetImpacts(const TemporaryTargetImpacts&) = delete;
    TemporaryTargetImpacts& operator=(const TemporaryTargetImpacts&) = delete;

    // Keeps the handle for target, applied for by, and calls onCleared when the target raises
    // Cleared (until the entry is removed). The target must not have an entry yet.
    void Add(Gameplays::IImpactable& target, app::PlayerType by, Gameplays::StatImpactHandle handle,
             platform::Event<Gameplays::IImpactable&>::Handler onCleared);
    // Disposes the target's handle and drops its subscription; false when it has no entry.
    bool Remove(const Gameplays::IImpactable& target);
    [[nodiscard]] bool Contains(const Gameplays::IImpactable& target) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }

private:
    static constexpr std::size_t ReservedTargets = 64;

    std::vector<Entry> _entries;
};

}  // namespace brevok::Skills
