// The slots of the battle's stat targets (buildings and fighters): a target gets a slot the first
// time an impact, a cell or a timed effect is aimed at it and keeps it until it raises Cleared; the
// slot indexes the impact, effect and cell tables, so no lookup goes through a map. Freed slots are
// reused last-freed first; Reserve sizes the table at battle start. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class IImpactable;

class StatTargets final {
public:
    static constexpr std::uint32_t NONE = UINT32_MAX;

    using Inject = platform::di::Inject<>;
    StatTargets();
    ~StatTargets();
    StatTargets(const StatTargets&) = delete;
    StatTargets& operator=(const StatTargets&) = delete;

    void Reserve(std::size_t targets);
    // The target's slot; a target without one is registered (one Cleared subscription).
    std::uint32_t Acquire(IImpactable& target);
    // The target's slot, or NONE when it has none.
    [[nodiscard]] std::uint32_t Find(const IImpactable& target) const;
    // The target in slot, or null for a free slot.
    [[nodiscard]] IImpactable* At(std::uint32_t slot) const {
        return slot < _targets.size() ? _targets[slot].target : nullptr;
    }
    [[nodiscard]] std::size_t Capacity() const { return _targets.capacity(); }
    // Slots handed out so far, free or not: every slot is below this.
    [[nodiscard]] std::size_t SlotCount() const { return _targets.size(); }

    // Raised with the slot and its target when the target raises Cleared, before the slot is freed.
    platform::Event<std::uint32_t, IImpactable&> SlotCleared;

private:
    struct Entry {
        IImpactable* target = nullptr;
        platform::SubscriptionId cleared = 0;
    };

    void Release(IImpactable& target);

    std::vector<Entry> _targets;
    std::vector<std::uint32_t> _free;
};

}  // namespace brevok::Gameplays
