// One speed zone of the stage being played: which fighters overlap it and the speed impact each of
// them carries while it does. Membership is a table indexed by the fighter's pool slot, holding the
// life it was entered in and the impact's handle, sized when the battle starts: a check allocates
// nothing. A fighter leaving play (Cleared) loses its impacts in the battle's stats, so its entry is
// only forgotten, when the slot is next seen with another life; leaving the zone, or the logic's
// Dispose, removes the impact. A check reads only the fighters it finds inside and the slots it
// holds (a list beside the table), not every fighter of the tick. Main thread only; the overlap
// check runs as a parallel job completed inside CheckFighters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "battle_rules/mechanics/common/ActiveZoneView.h"
#include "battle_rules/mechanics/common/IBattleMechanicLogic.h"

namespace brevok::Gameplays {
class Fighter;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

struct FightersScratch;
class MovementSpeedZoneView;

class MovementSpeedZoneLogic final : public IBattleMechanicLogic {
public:
    // The zone is copied from the view now.
    MovementSpeedZoneLogic(MovementSpeedZoneView& view, StatsController& statsController);
    ~MovementSpeedZoneLogic() override;
    MovementSpeedZoneLogic(const MovementSpeedZoneLogic&) = delete;
    MovementSpeedZoneLogic& operator=(const MovementSpeedZoneLogic&) = delete;

    // Makes the zone's impact: Speed, multiplied cumulatively by 1 + percentage / 100.
    void Initialize() override;
    // Removes the impact from every fighter still inside.
    void Dispose() override;
    void GameStarted() override {}
    void GameStopped() override {}

    // Room for fighters of pool slots below capacity without allocating.
    void Reserve(std::size_t capacity);
    // Checks every fighter of the tick's list (scratch holds their positions and radii, row for row)
    // against the zone: one entering gets the impact, one leaving loses it. A fighter touching the
    // edge is inside. Writes scratch's Collisions.
    void CheckFighters(std::span<Fighter* const> fighters, FightersScratch& scratch);

    [[nodiscard]] const MovementSpeedZoneView& View() const { return _mechanicView; }
    [[nodiscard]] const ActiveZoneData& ZoneData() const { return _zoneData; }
    [[nodiscard]] const StatImpact& ZoneImpact() const { return _zoneImpact; }
    // Whether the fighter, in its current life, carries this zone's impact.
    [[nodiscard]] bool Contains(const Fighter& fighter) const;

private:
    struct Entry {
        StatImpactHandle Handle;
        std::uint32_t Life = 0;
        // The last check that found the slot's fighter inside.
        std::uint32_t SeenCheck = 0;
        bool IsInside = false;
    };

    void Enter(Fighter& fighter, Entry& entry);

    MovementSpeedZoneView& _mechanicView;
    StatsController& _statsController;
    ActiveZoneData _zoneData;
    StatImpact _zoneImpact;
    // By pool slot.
    std::vector<Entry> _entries;
    // The slots whose entry is inside, in no order.
    std::vector<int> _members;
    std::uint32_t _check = 0;
};

}  // namespace brevok::Gameplays::BattleMechanics
