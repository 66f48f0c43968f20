// Stat impacts that a skill keeps on fighters, by the fighter's pool slot: per slot the fighter,
// the life it was kept for (a slot whose fighter left play and came back is another life and reads
// as empty), a count the skill may use and the impact's handle. Sized to the spawner's pool
// (Reserve), so keeping and releasing allocate nothing. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/stats/StatImpactHandle.h"

namespace brevok::Gameplays {
class Fighter;
}

namespace brevok::Skills {

class FighterSlotImpacts {
public:
    struct Entry {
        Gameplays::Fighter* TheFighter = nullptr;
        std::uint32_t Life = 0;
        // Above 0 while the entry is kept.
        int Count = 0;
        Gameplays::StatImpactHandle Handle;
    };

    FighterSlotImpacts() = default;
    FighterSlotImpacts(const FighterSlotImpacts&) = delete;
    FighterSlotImpacts& operator=(const FighterSlotImpacts&) = delete;

    // Room for a pool of that many fighters; never shrinks.
    void Reserve(std::size_t poolSize);
    // The fighter's kept entry for its current life; null when none (or it has no pool slot).
    [[nodiscard]] Entry* Find(const Gameplays::Fighter& fighter);
    [[nodiscard]] const Entry* Find(const Gameplays::Fighter& fighter) const;
    // A fresh entry for the fighter (count 1, no handle), releasing what its slot held; the table
    // grows when the slot is past its room. Null for a fighter without a pool slot.
    Entry* Keep(Gameplays::Fighter& fighter);
    // Disposes the entry's handle and empties it.
    static void Release(Entry& entry);
    // Releases every kept entry, in slot order.
    void ReleaseAll();
    // Calls visit(entry) for each kept entry, in slot order.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Entry& entry : _slots) {
            if (entry.Count > 0) {
                visit(entry);
            }
        }
    }

private:
    std::vector<Entry> _slots;
};

}  // namespace brevok::Skills
