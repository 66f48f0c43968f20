// What the leader ability service asks of an ability's behaviour: to take effect for an owner.
// Every behaviour is also the skill behaviour of its skill type (the service asks IsAppliedTo).
#pragma once

#include "abilities/skills/ISkillBehaviour.h"
#include "platform/async/CancellationToken.h"

namespace brevok::Abilities {

class ILeaderAbilityBehaviour : public virtual Skills::ISkillBehaviour {
public:
    // True when the ability took effect; the effect ends at the latest when token is cancelled.
    virtual bool TryActivate(app::PlayerType owner, platform::CancellationToken token) = 0;
};

}  // namespace brevok::Abilities
