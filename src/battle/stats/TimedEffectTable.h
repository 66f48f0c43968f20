// The battle's timed effects (an ability's freeze, a skill's boost): {kind, target, magnitude, end
// time, impact} in a slot map reserved at battle start. Targets are the impact table's indices
// (owners, then stat target slots). Adding and removing are O(1) and allocation-free within the
// reserved capacity; the effects of one target are linked, so a lookup by (target, kind) walks only
// that target's effects. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/stats/StatImpactTable.h"

namespace brevok::Gameplays {

class IImpactable;

// A timed effect's slot: the generation tells a live effect from an ended or reused one.
struct TimedEffectId {
    static constexpr std::uint32_t NONE = UINT32_MAX;
    std::uint32_t Index = NONE;
    std::uint32_t Generation = 0;

    [[nodiscard]] bool IsNone() const { return Index == NONE; }
    friend bool operator==(const TimedEffectId&, const TimedEffectId&) = default;
};

struct TimedEffect {
    // The caller's kind of effect (an EBuildingEffectType or a skill type value).
    int Kind = 0;
    // The owner aimed at, or the owner of Target when the effect is on one building or fighter.
    app::PlayerType Owner = app::PlayerType::Neutral;
    // Null for an effect on the owner.
    IImpactable* Target = nullptr;
    float Magnitude = 0.0f;
    // Battle time at which the effect ends.
    double EndTime = 0.0;
    // The impact the effect holds while it lasts; none without one.
    StatImpactId Impact;
};

class TimedEffectTable final {
public:
    TimedEffectTable();
    TimedEffectTable(const TimedEffectTable&) = delete;
    TimedEffectTable& operator=(const TimedEffectTable&) = delete;

    void Reserve(std::size_t targets, std::size_t effects);

    TimedEffectId Add(std::uint32_t target, const TimedEffect& effect);
    // Frees the effect and copies it to removed; false (nothing changes) for a stale or none id.
    bool Remove(TimedEffectId id, TimedEffect* removed = nullptr);
    // The target's earliest-added live effect of kind, or null.
    [[nodiscard]] const TimedEffect* Find(std::uint32_t target, int kind) const;
    [[nodiscard]] const TimedEffect* Get(TimedEffectId id) const {
        return IsLive(id) ? &_slots[id.Index].effect : nullptr;
    }
    [[nodiscard]] bool IsLive(TimedEffectId id) const {
        return id.Index < _slots.size() && _slots[id.Index].live &&
               _slots[id.Index].generation == id.Generation;
    }
    // Frees every effect of the target without reporting them.
    void ClearTarget(std::uint32_t target);
    [[nodiscard]] std::size_t Count() const { return _live.size(); }

    // Frees every effect whose end time is at or before now, earliest end first (then lowest slot),
    // calling ended(effect) after each left the table; ended may add and remove effects.
    template <class F>
    void RemoveExpired(double now, F&& ended) {
        _expired.clear();
        for (std::uint32_t index : _live) {
            if (_slots[index].effect.EndTime <= now) {
                _expired.push_back({index, _slots[index].generation});
            }
        }
        SortExpired();
        for (const TimedEffectId id : _expired) {
            TimedEffect effect;
            if (Remove(id, &effect)) {
                ended(effect);
            }
        }
        _expired.clear();
    }

private:
    struct Slot {
        TimedEffect effect;
        std::uint32_t target = 0;
        std::uint32_t generation = 0;
        // Place in _live.
        std::uint32_t dense = 0;
        std::uint32_t prev = TimedEffectId::NONE;
        std::uint32_t next = TimedEffectId::NONE;
        bool live = false;
    };

    void SortExpired();

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    // Live slots, packed.
    std::vector<std::uint32_t> _live;
    // First and last effect of each target.
    std::vector<std::uint32_t> _heads;
    std::vector<std::uint32_t> _tails;
    std::vector<TimedEffectId> _expired;
};

}  // namespace brevok::Gameplays
