// The owners' ability cooldowns: the leader skin's cooldown at its level; a battle's first start
// is shortened by the preload ((1 - preload) x cooldown, progress starting at the preload).
#pragma once

#include "abilities/leader/BaseTimer.h"
#include "platform/di/Inject.h"

namespace brevok::Skills {
class ISkillsSkinsSource;
}

namespace brevok::Abilities {

class AbilityCooldownTimer final : public BaseTimer {
public:
    using Inject = platform::di::Inject<platform::Clock&, Skills::ISkillsSkinsSource&>;
    AbilityCooldownTimer(platform::Clock& clock, Skills::ISkillsSkinsSource& skins)
        : BaseTimer(clock), _skins(skins) {}

protected:
    [[nodiscard]] float GetStartDelay(app::PlayerType owner, float time, bool isFirstStart) override;
    bool TryGetTime(app::PlayerType owner, float& time) override;

private:
    Skills::ISkillsSkinsSource& _skins;
};

}  // namespace brevok::Abilities
