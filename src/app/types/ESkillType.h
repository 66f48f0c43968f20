// Skill kinds: 100-150 are skin skills, 1000 and up leader abilities. Values come from the
// skins balance sheet and saved data, so they never change. Any thread.
#pragma once

#include <string>

namespace app {

enum class ESkillType {
    NONE = 0,
    SpeedUpMoveToEnemy = 100,
    SlowDownEnemyMoveToCapture = 101,
    SlowDownMoveToSelf = 102,
    ReduceEnemyProductionAfterDamage = 110,
    IncreaseSelfProductionAfterDamage = 111,
    DuplicateUnitOnSpawn = 120,
    UnlimitedPopulation = 130,
    PauseProductionAfterCapture = 140,
    REBORN_AFTER_DIE = 150,
    LeaderInvincibility = 1000,
    LeaderShield = 1001,
    LeaderSpeedup = 1010,
    LeaderBerserker = 1011,
    LeaderProductionBoost = 1020,
    LeaderFreeze = 1030,
    LeaderPoison = 1031,
    LeaderSabotage = 1040,
};

class SkillTypeExtensions {
public:
    // The member's name ("LeaderBerserker"); a value that is no member is written as its number.
    [[nodiscard]] static std::string MemberName(ESkillType type);
};

}  // namespace app
