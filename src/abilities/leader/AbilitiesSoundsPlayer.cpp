/*
 * Turns an ability kind into a sound key and plays it. The overload taking a kind only chooses the
 * key; the one taking a key makes the audio call, and the activation sounds go through it too.
 */
#include "abilities/leader/AbilitiesSoundsPlayer.h"

#include "services/audio/AudioWrapper.h"

namespace brevok::Abilities {

void AbilitiesSoundsPlayer::PlaySound(app::ESkillType skillType) {
    switch (skillType) {
        case app::ESkillType::LeaderInvincibility:
            PlaySound(SoundsKeys::Invincibility);
            return;
        case app::ESkillType::LeaderShield:
            PlaySound(SoundsKeys::Shield);
            return;
        case app::ESkillType::LeaderSpeedup:
            PlaySound(SoundsKeys::Speedup);
            return;
        case app::ESkillType::LeaderBerserker:
            PlaySound(SoundsKeys::Berserk);
            return;
        case app::ESkillType::LeaderProductionBoost:
            PlaySound(SoundsKeys::ProductionBoost);
            return;
        case app::ESkillType::LeaderFreeze:
            PlaySound(SoundsKeys::Freeze);
            return;
        case app::ESkillType::LeaderPoison:
            PlaySound(SoundsKeys::Poison);
            return;
        default:
            return;
    }
}

// Nothing is kept from the call, so a sound that has begun cannot be stopped through this class.
void AbilitiesSoundsPlayer::PlaySound(std::string_view key) {
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(key, 1.0f);
}

}  // namespace brevok::Abilities
