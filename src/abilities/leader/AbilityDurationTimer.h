// The owners' active ability durations: the leader skin's ability duration at its level.
#pragma once

#include "abilities/leader/BaseTimer.h"
#include "platform/di/Inject.h"

namespace brevok::Skills {
class ISkillsSkinsSource;
}

namespace brevok::Abilities {

class AbilityDurationTimer final : public BaseTimer {
public:
    using Inject = platform::di::Inject<platform::Clock&, Skills::ISkillsSkinsSource&>;
    AbilityDurationTimer(platform::Clock& clock, Skills::ISkillsSkinsSource& skins)
        : BaseTimer(clock), _skins(skins) {}

    // False when the owner's leader skin has no ability.
    bool TryGetDuration(app::PlayerType owner, float& duration) { return TryGetTime(owner, duration); }

protected:
    bool TryGetTime(app::PlayerType owner, float& time) override;

private:
    Skills::ISkillsSkinsSource& _skins;
};

}  // namespace brevok::Abilities
