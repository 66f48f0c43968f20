// A battle rule's check in the battle step, after the collisions: it reads where the step left the
// fighters and may kill them or change their stats. Checks run in binding order and finish inside
// the call (their jobs are completed there); they allocate nothing once their battle has started.
#pragma once

namespace brevok::Gameplays {

class IBattleRulesTickable {
public:
    virtual ~IBattleRulesTickable() = default;
    virtual void Tick() = 0;
};

}  // namespace brevok::Gameplays
