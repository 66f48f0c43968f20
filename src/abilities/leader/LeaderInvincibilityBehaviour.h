// The invincibility: while an owner's effect runs, its buildings (those it holds at activation and
// those it captures during the run) are invincible, so fighters of other owners arriving there
// do no damage; a building that passes to an owner without a running invincibility loses it at
// once. Main thread only.
#pragma once

#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/BaseLeaderAbilityBehaviour.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class BuildingsEventsBus;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class AbilitiesSoundsPlayer;

class LeaderInvincibilityBehaviour final : public BaseLeaderAbilityBehaviour<LeaderInvincibilitySkillConfig> {
public:
    using Interfaces = platform::di::Interfaces<ILeaderAbilityBehaviour, Skills::ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::BuildingsEventsBus&, Gameplays::ILevelController&,
                                        AbilitiesSoundsPlayer&>;
    LeaderInvincibilityBehaviour(Gameplays::BuildingsEventsBus& buildingsEvents,
                                 Gameplays::ILevelController& levelController, AbilitiesSoundsPlayer& sounds);

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderInvincibility; }

protected:
    void InternalRemove(app::PlayerType owner) override { StopEffect(owner); }
    bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) override;
    void EndEffect(app::PlayerType owner) override;
    void SubscribeSpecific() override;
    void UnsubscribeSpecific() override { _subscriptions.Clear(); }
    void DisposeSpecific() override { StopAllEffects(); }

private:
    void OnBuildingOwnerChanged(Gameplays::Building& building, app::PlayerType newOwner);
    void SwitchOn(Gameplays::Building& building);

    Gameplays::BuildingsEventsBus& _buildingsEvents;
    Gameplays::ILevelController& _levelController;
    AbilitiesSoundsPlayer& _abilitiesSoundsPlayer;
    // Buildings whose invincibility this behaviour switched on, for every owner together.
    std::vector<Gameplays::Building*> _affectedBuildings;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Abilities
