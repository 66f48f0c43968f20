// The leader ability service as the bots use it: what ability a bot's leader carries, whether a
// request would be accepted and the request itself, the same entry point as the player's button.
// Bound by the composition over the abilities' service; faked in tests. Main thread only.
#pragma once

#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "platform/core/Event.h"

namespace brevok::Bots {

class IBotLeaderAbilityService {
public:
    virtual ~IBotLeaderAbilityService() = default;
    // The skill type of the owner's current leader ability; NONE without one.
    [[nodiscard]] virtual app::ESkillType GetLeaderAbilityType(app::PlayerType owner) const = 0;
    [[nodiscard]] virtual bool HasAbility(app::PlayerType owner, app::ESkillType skillType) const = 0;
    [[nodiscard]] virtual bool CanRequestAbility(app::PlayerType owner, app::ESkillType skillType) const = 0;
    virtual bool TryRequestAbility(app::PlayerType owner, app::ESkillType skillType) = 0;

    // Any owner's request was accepted (owner, skill type).
    platform::Event<app::PlayerType, app::ESkillType> AbilityRequested;
};

}  // namespace brevok::Bots
