// One battle's map state as plain tables, sized from the level template when the level is built:
// a row per building (stage order within each stage, stages in play order) and, at the same index,
// a row for its population; and the fighter groups' 256 slots. Building and Population are views onto their
// rows (table, index): they keep their API and events, and the rows are all there is of their state, so a
// step, a digest or a snapshot reads the tables directly. The tables are reserved for the template's
// buildings up front and only grow if more are added. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/state/StageState.h"

namespace brevok::Gameplays {

// A building's own state.
struct BuildingRow {
    app::PlayerType Owner = app::PlayerType::Neutral;
    StageState CurrentStageState = StageState::Await;
    bool IsActive = false;
    bool IsLockedActive = false;
    bool IsSelected = false;
    bool IsInvincibilityActive = false;
    bool IsPopulationCounterVisibleByModifier = true;
    glm::vec2 Position{0.0f, 0.0f};
    float LocalScale = 1.0f;
    // The world scale when made: the building's radius and the scale of fighters sent to it.
    float LossyScale = 1.0f;
};

// A population's own state: the count, the production accumulator, the fractional damage, the
// production and block times (battle time, BattleClock), the locks and switches.
struct PopulationRow {
    int Count = 0;
    float Accumulator = 0.0f;
    float FractionalDamage = 0.0f;
    double LastSpawnTimestamp = -1.0;
    // Far enough back that a fresh building is not blocked.
    double LastBlockTimestamp = -1.0e9;
    int ProductionLockCount = 0;
    bool IsLimitUnlocked = false;
    bool IsHardCapByModifierEnabled = false;
    bool IsActive = false;
    app::PlayerType Owner = app::PlayerType::Neutral;
};

class FighterGroup;

// The sends in flight: the group in each slot (null when empty), the slot taken last and how many
// are held.
struct FighterGroupSlots {
    static constexpr int Count = 256;
    std::array<FighterGroup*, Count> Slots{};
    int LastIndex = -1;
    int HeldCount = 0;
};

class BattleState final {
public:
    explicit BattleState(std::size_t buildings = 0) { Reserve(buildings); }
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;

    void Reserve(std::size_t buildings) {
        _buildings.reserve(buildings);
        _populations.reserve(buildings);
    }
    // Adds a building row and its population row; returns their index.
    std::size_t AddBuilding() {
        _buildings.emplace_back();
        _populations.emplace_back();
        return _buildings.size() - 1;
    }

    [[nodiscard]] std::size_t BuildingsCount() const { return _buildings.size(); }
    [[nodiscard]] BuildingRow& BuildingAt(std::size_t index) { return _buildings[index]; }
    [[nodiscard]] const BuildingRow& BuildingAt(std::size_t index) const { return _buildings[index]; }
    [[nodiscard]] PopulationRow& PopulationAt(std::size_t index) { return _populations[index]; }
    [[nodiscard]] const PopulationRow& PopulationAt(std::size_t index) const { return _populations[index]; }
    [[nodiscard]] const std::vector<BuildingRow>& Buildings() const { return _buildings; }
    [[nodiscard]] const std::vector<PopulationRow>& Populations() const { return _populations; }
    [[nodiscard]] FighterGroupSlots& Groups() { return _groups; }
    [[nodiscard]] const FighterGroupSlots& Groups() const { return _groups; }

private:
    std::vector<BuildingRow> _buildings;
    std::vector<PopulationRow> _populations;
    FighterGroupSlots _groups;
};

}  // namespace brevok::Gameplays
