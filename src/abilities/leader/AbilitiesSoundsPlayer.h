// The leader abilities' sounds: the request sounds (the player's and every other owner's) and one
// sound per ability kind, played at full volume through the audio facade. No state.
#pragma once

#include <string_view>

#include "app/types/ESkillType.h"
#include "platform/di/Inject.h"

namespace brevok::Abilities {

class AbilitiesSoundsPlayer final {
public:
    struct SoundsKeys {
        static constexpr std::string_view AbilityActivation = "ability_activation";
        static constexpr std::string_view EnemyActivation = "EnemyActivation";
        static constexpr std::string_view Invincibility = "ability_invincibility";
        static constexpr std::string_view Shield = "ability_shield";
        static constexpr std::string_view Speedup = "ability_speedup";
        static constexpr std::string_view Berserk = "ability_berserk";
        static constexpr std::string_view ProductionBoost = "ability_production";
        static constexpr std::string_view Freeze = "ability_freeze";
        static constexpr std::string_view Poison = "ability_poison";
    };

    using Inject = platform::di::Inject<>;

    // The kind's sound; nothing for a kind without one (the sabotage).
    void PlaySound(app::ESkillType skillType);
    void PlaySound(std::string_view key);
    void PlayActivationSound() { PlaySound(SoundsKeys::AbilityActivation); }
    void PlayEnemyActivationSound() { PlaySound(SoundsKeys::EnemyActivation); }
};

}  // namespace brevok::Abilities
