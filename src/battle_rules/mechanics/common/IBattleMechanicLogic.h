// One carrier's mechanic (a turret building, a zone): made at level load for the stage being
// played, initialised at level changed, started and stopped with the battle, disposed at the next
// load or unload.
#pragma once

namespace brevok::Gameplays::BattleMechanics {

class IBattleMechanicLogic {
public:
    virtual ~IBattleMechanicLogic() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void GameStarted() = 0;
    virtual void GameStopped() = 0;
};

}  // namespace brevok::Gameplays::BattleMechanics
