// The berserker: while an owner's effect runs, every hit of its fighters on a building of another
// owner that is not Neutral deals the damage times the owner's multiplier (also damage without
// capture, such as poison ticks); the owner's fighters show the berserker look. The running rule
// is the owner's timed effect in the battle's stats (kind LeaderBerserker, magnitude the
// multiplier), which the disable wait alone ends, so the damage link reads no map. The look is
// switched on for the owner's active fighters at activation and for each fighter of the owner
// spawned while it runs, and off for the owner's active fighters at the end and for each fighter
// that leaves play. A damage modifier bound after every other, so it multiplies the chain's
// result. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/BaseLeaderAbilityBehaviour.h"
#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle/stats/TimedEffectTable.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Fighter;
class FightersSpawner;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class AbilitiesSoundsPlayer;

class LeaderBerserkerBehaviour final : public BaseLeaderAbilityBehaviour<LeaderBerserkerSkillConfig>,
                                       public Gameplays::IBuildingDamageModifier {
public:
    using Interfaces = platform::di::Interfaces<ILeaderAbilityBehaviour, Skills::ISkillBehaviour,
                                                Gameplays::IBuildingDamageModifier>;
    using Inject = platform::di::Inject<Gameplays::FightersSpawner&, Gameplays::StatsController&,
                                        AbilitiesSoundsPlayer&>;
    LeaderBerserkerBehaviour(Gameplays::FightersSpawner& fightersSpawner, Gameplays::StatsController& stats,
                             AbilitiesSoundsPlayer& sounds);

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderBerserker; }
    // The damage times the attacker's multiplier while its effect runs and the building belongs to
    // another owner that is not Neutral; else the damage unchanged.
    float ModifyDamage(Gameplays::Building& building, app::PlayerType attacker, float damage) override;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;
    bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) override;
    void EndEffect(app::PlayerType owner) override;
    void SubscribeSpecific() override;
    void UnsubscribeSpecific() override;
    void DisposeSpecific() override;

private:
    void SetOwnerFightersEffect(app::PlayerType owner, bool isActive);

    Gameplays::FightersSpawner& _fightersSpawner;
    Gameplays::StatsController& _statsController;
    AbilitiesSoundsPlayer& _abilitiesSoundsPlayer;
    // Each owner's multiplier while the skill is applied.
    std::array<std::optional<float>, app::PlayerTypeExtensions::PLAYERS_COUNT> _damageMultipliers{};
    // Each owner's running rule in the stats' timed effects.
    std::array<Gameplays::TimedEffectId, app::PlayerTypeExtensions::PLAYERS_COUNT> _effects{};
    std::vector<Gameplays::Fighter*> _currentFighters;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Abilities
