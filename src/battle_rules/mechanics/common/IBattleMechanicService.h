// One mechanic kind's service: it follows the level's load, change and unload and the battle's start
// and stop, and answers whether the current stage, or any stage of the loaded level, carries it.
#pragma once

#include <string>

#include "battle_rules/mechanics/common/EBattleMechanicType.h"

namespace brevok::Gameplays {
class LevelInfo;
class Stage;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class IBattleMechanicService {
public:
    virtual ~IBattleMechanicService() = default;

    [[nodiscard]] virtual EBattleMechanicType MechanicType() const = 0;
    // The current stage has logics of this mechanic.
    [[nodiscard]] virtual bool IsActive() const = 0;
    // The stage carries this mechanic.
    [[nodiscard]] virtual bool IsActiveOnStage(const Stage& stage) = 0;
    virtual void LevelLoaded(const std::string& levelId, LevelInfo& levelInfo) = 0;
    virtual void LevelUnloaded(const std::string& levelId, LevelInfo& levelInfo) = 0;
    virtual void LevelChanged(const std::string& levelId, LevelInfo& levelInfo) = 0;
    virtual void GameStarted() = 0;
    virtual void GameStopped() = 0;
};

}  // namespace brevok::Gameplays::BattleMechanics
