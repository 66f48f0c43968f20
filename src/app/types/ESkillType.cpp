/*
 * Turns a skill kind into the exact spelling of its enumerator, or into decimal digits when no
 * case matches.
 */
#include "app/types/ESkillType.h"

namespace app {

std::string SkillTypeExtensions::MemberName(ESkillType type) {
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added member that has no case yet.
    switch (type) {
        case ESkillType::NONE:
            return "NONE";
        case ESkillType::SpeedUpMoveToEnemy:
            return "SpeedUpMoveToEnemy";
        case ESkillType::SlowDownEnemyMoveToCapture:
            return "SlowDownEnemyMoveToCapture";
        case ESkillType::SlowDownMoveToSelf:
            return "SlowDownMoveToSelf";
        case ESkillType::ReduceEnemyProductionAfterDamage:
            return "ReduceEnemyProductionAfterDamage";
        case ESkillType::IncreaseSelfProductionAfterDamage:
            return "IncreaseSelfProductionAfterDamage";
        case ESkillType::DuplicateUnitOnSpawn:
            return "DuplicateUnitOnSpawn";
        case ESkillType::UnlimitedPopulation:
            return "UnlimitedPopulation";
        case ESkillType::PauseProductionAfterCapture:
            return "PauseProductionAfterCapture";
        // The text copies the enumerator's own spelling, upper case and underscores included, so
        // the names do not share one style.
        case ESkillType::REBORN_AFTER_DIE:
            return "REBORN_AFTER_DIE";
        case ESkillType::LeaderInvincibility:
            return "LeaderInvincibility";
        case ESkillType::LeaderShield:
            return "LeaderShield";
        case ESkillType::LeaderSpeedup:
            return "LeaderSpeedup";
        case ESkillType::LeaderBerserker:
            return "LeaderBerserker";
        case ESkillType::LeaderProductionBoost:
            return "LeaderProductionBoost";
        case ESkillType::LeaderFreeze:
            return "LeaderFreeze";
        case ESkillType::LeaderPoison:
            return "LeaderPoison";
        case ESkillType::LeaderSabotage:
            return "LeaderSabotage";
    }
    // Reached for numbers between or beyond the members: 103 has no case and gives "103".
    return std::to_string(static_cast<int>(type));
}

}  // namespace app
