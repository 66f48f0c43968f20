// The battle's evaluated stat cells: one per owner and kind, made at construction and never
// replaced (a reference taken once stays valid for the container's life), and one per target and
// kind in a table indexed by the target's stat slot, made on first use and dropped (reset for the
// slot's next target) when the target raises Cleared. Cells never move, so references stay valid
// until then. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "app/types/UpgradeTypeExtensions.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/IImpactable.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class StatTargets;

class StatEventsHolder final {
public:
    using Inject = platform::di::Inject<StatTargets&>;
    explicit StatEventsHolder(StatTargets& targets);
    ~StatEventsHolder();
    StatEventsHolder(const StatEventsHolder&) = delete;
    StatEventsHolder& operator=(const StatEventsHolder&) = delete;

    // Room for that many targets' cells; past it the table grows (cells still never move).
    void Reserve(std::size_t targets);
    // Targets whose cells are made already (a deque keeps its cells in place as it grows).
    [[nodiscard]] std::size_t Capacity() const { return _targetCells.size(); }

    // The owner's cell; throws std::out_of_range for None.
    [[nodiscard]] CachedStat& GetCachedStat(app::PlayerType owner, app::EUpgradeType kind);
    // The target's cell, made with value 0 (and the target registered) when missing.
    [[nodiscard]] CachedStat& GetCachedStat(IImpactable& target, app::EUpgradeType kind);
    [[nodiscard]] bool ContainsCachedStats(const IImpactable& target) const;
    [[nodiscard]] bool ContainsCachedStat(const IImpactable& target, app::EUpgradeType kind) const;

    void UpdateValue(app::PlayerType owner, app::EUpgradeType kind, float value);
    // Writes the target's cell; a missing cell is made with the value and raises nothing.
    void UpdateValue(IImpactable& target, app::EUpgradeType kind, float value);
    // By stat slot and the kind's place in USED_UPGRADES: whether the slot's target has any cell or
    // that kind's, and a write of its kind's cell (made with the value, raising nothing, when the
    // target has cells but not that one). A slot without cells is left alone.
    [[nodiscard]] bool HasCells(std::uint32_t slot) const {
        return slot < _targetCells.size() && _targetCells[slot].present != 0;
    }
    [[nodiscard]] bool HasCell(std::uint32_t slot, std::size_t kindIndex) const {
        return slot < _targetCells.size() && (_targetCells[slot].present & (1u << kindIndex)) != 0;
    }
    void UpdateSlotValue(std::uint32_t slot, std::size_t kindIndex, float value);
    // Appends the owner's registered targets to out, in the order they were registered.
    void GetImpactablesByOwner(app::PlayerType owner, std::vector<IImpactable*>& out) const;

private:
    static constexpr std::size_t KINDS = app::UpgradeTypeExtensions::USED_UPGRADES.size();
    static constexpr std::uint32_t NONE = UINT32_MAX;

    struct TargetCells {
        std::array<CachedStat, KINDS> cells;
        // Bit per kind: the cell is in use.
        std::uint8_t present = 0;
        // Registered under this owner's list (the one it had when its first cell was made).
        app::PlayerType listOwner = app::PlayerType::Neutral;
        std::uint32_t prev = NONE;
        std::uint32_t next = NONE;
    };
    struct OwnerList {
        std::uint32_t head = NONE;
        std::uint32_t tail = NONE;
    };

    // The target's row, registered when it has no cell yet; sets the kind's bit and tells whether
    // the cell was already in use.
    TargetCells& Register(IImpactable& target, std::size_t kindIndex, bool& existed);
    [[nodiscard]] const TargetCells* Find(const IImpactable& target) const;
    void Forget(std::uint32_t slot);
    static std::size_t KindIndex(app::EUpgradeType kind);

    StatTargets& _targets;
    platform::SubscriptionId _slotCleared = 0;
    std::deque<TargetCells> _targetCells;
    std::array<OwnerList, app::PlayerTypeExtensions::PLAYERS_COUNT> _ownersWithImpacts;
    std::array<std::array<CachedStat, KINDS>, app::PlayerTypeExtensions::PLAYERS_COUNT> _commonEvents;
};

}  // namespace brevok::Gameplays
