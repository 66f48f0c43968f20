// Every stat impact of a battle as rows of one table, reserved at battle start. A row is
// {impact (kind, operation, value), target, generation}; live rows are linked per (target, kind)
// and may be grouped under a group row that acts on no stat (an impact applied to every owner at
// once is one group, its handle naming the group row). Targets are indices: the owners first
// (PlayerType values), then the stat target slots (SlotTarget).
//
// Adding pops a free row, links it and marks its stat dirty; removing by id checks the generation,
// unlinks and frees: both O(1) and allocation-free within the reserved capacity. A stat's terms are
// recomputed from its live rows when it is read after a change, never divided back out. Dirty stats
// queue in the order they first changed until taken (the cells are written from them).
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "app/types/UpgradeTypeExtensions.h"
#include "battle/stats/ImpactBucket.h"
#include "battle/stats/StatImpact.h"

namespace brevok::Gameplays {

// An applied impact's row: the generation tells a live row from a freed or reused one.
struct StatImpactId {
    static constexpr std::uint32_t NONE = UINT32_MAX;
    std::uint32_t Index = NONE;
    std::uint32_t Generation = 0;

    [[nodiscard]] bool IsNone() const { return Index == NONE; }
    friend bool operator==(const StatImpactId&, const StatImpactId&) = default;
};

class StatImpactTable final {
public:
    static constexpr std::size_t KINDS = app::UpgradeTypeExtensions::USED_UPGRADES.size();
    static constexpr std::uint32_t OWNERS = app::PlayerTypeExtensions::PLAYERS_COUNT;

    [[nodiscard]] static constexpr std::uint32_t OwnerTarget(app::PlayerType owner) {
        return static_cast<std::uint32_t>(owner);
    }
    [[nodiscard]] static constexpr std::uint32_t SlotTarget(std::uint32_t slot) { return OWNERS + slot; }
    // The kind's place in USED_UPGRADES; throws std::out_of_range for None or an unknown kind.
    [[nodiscard]] static std::size_t KindIndex(app::EUpgradeType kind);
    // The kind's place in USED_UPGRADES, or KINDS for None or an unknown kind.
    [[nodiscard]] static constexpr std::size_t FindKindIndex(app::EUpgradeType kind) {
        const auto& kinds = app::UpgradeTypeExtensions::USED_UPGRADES;
        for (std::size_t i = 0; i < KINDS; ++i) {
            if (kinds[i] == kind) {
                return i;
            }
        }
        return KINDS;
    }

    StatImpactTable();
    StatImpactTable(const StatImpactTable&) = delete;
    StatImpactTable& operator=(const StatImpactTable&) = delete;

    // Room for that many target slots (besides the owners) and live impacts without allocating.
    void Reserve(std::size_t targetSlots, std::size_t impacts);

    // A group row: on no stat, it holds the rows added with it as groupWith until it is removed.
    StatImpactId AddGroup();
    // Links the impact under (target, its kind); with groupWith live, the new row joins its group.
    // A held row is one somebody removes by id (a handle's, a group's, a timed effect's).
    // Throws std::out_of_range naming "operationType" for an unknown operation, and for None.
    StatImpactId Add(std::uint32_t target, const StatImpact& impact, StatImpactId groupWith = {},
                     bool held = false);
    // Frees the row and every row grouped with it; false (nothing changes) for a stale or none id.
    bool Remove(StatImpactId id);
    // Frees one live row of (target, kind) equal to impact, alone (its group keeps the others): the
    // first not held, else the first held; false when none matches. Equal impacts act alike, so
    // which one leaves shows only in what the holders' later removals find.
    bool RemoveEqual(std::uint32_t target, const StatImpact& impact);
    // Frees every row of the target; its stats start again from no impact.
    void ClearTarget(std::uint32_t target);

    [[nodiscard]] bool IsLive(StatImpactId id) const {
        return id.Index < _rows.size() && _rows[id.Index].live && _rows[id.Index].generation == id.Generation;
    }
    // value through the target's live impacts of kind; unchanged without any.
    [[nodiscard]] float Apply(std::uint32_t target, app::EUpgradeType kind, float value) {
        return ApplyKind(target, FindKindIndex(kind), value);
    }
    // As Apply, by the kind's place in USED_UPGRADES (KINDS passes value unchanged).
    [[nodiscard]] float ApplyKind(std::uint32_t target, std::size_t kindIndex, float value);
    // Live impacts, group rows aside.
    [[nodiscard]] std::size_t LiveCount() const { return _liveCount; }

    // The next stat changed since it was last taken, oldest first; false when none is left.
    bool TryTakeDirty(std::uint32_t& target, std::size_t& kindIndex);

private:
    struct Row {
        StatImpact impact;
        std::uint32_t target = 0;
        std::uint32_t generation = 0;
        std::uint32_t prev = StatImpactId::NONE;
        std::uint32_t next = StatImpactId::NONE;
        std::uint32_t groupPrev = StatImpactId::NONE;
        std::uint32_t groupNext = StatImpactId::NONE;
        std::uint8_t kindIndex = 0;
        bool live = false;
        bool held = false;
        // A group row, linked in no stat.
        bool group = false;
    };
    struct Stat {
        std::uint32_t head = StatImpactId::NONE;
        std::uint32_t tail = StatImpactId::NONE;
        std::uint32_t count = 0;
        ImpactBucket terms;
        // Terms to recompute before the next read.
        bool stale = false;
        // Queued in _dirty.
        bool dirty = false;
    };

    Stat& StatOf(std::uint32_t target, std::size_t kindIndex);
    void MarkDirty(std::uint32_t statIndex);
    std::uint32_t PopRow();
    // Unlinks and frees one row, leaving its group.
    void FreeRow(std::uint32_t index);

    std::vector<Row> _rows;
    std::vector<std::uint32_t> _freeRows;
    std::vector<Stat> _stats;
    std::vector<std::uint32_t> _dirty;
    std::size_t _dirtyRead = 0;
    // One stat's live impacts while its terms are recomputed.
    std::vector<ImpactKey> _keys;
    std::size_t _liveCount = 0;
};

}  // namespace brevok::Gameplays
