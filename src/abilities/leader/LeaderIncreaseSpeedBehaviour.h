// The speed-up: while an owner's effect runs, an owner-wide Speed impact (cumulative, 1 + the
// bonus) makes all its fighters, present and future, faster; the owner's fighters show the
// speed-up look (switched on for its active fighters at activation and for each fighter spawned
// while it runs, off for its active fighters at the end and for each fighter leaving play). Main
// thread only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/BaseLeaderAbilityBehaviour.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Fighter;
class FightersSpawner;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class AbilitiesSoundsPlayer;

class LeaderIncreaseSpeedBehaviour final : public BaseLeaderAbilityBehaviour<LeaderIncreaseSpeedSkillConfig> {
public:
    using Interfaces = platform::di::Interfaces<ILeaderAbilityBehaviour, Skills::ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::StatsController&, Gameplays::FightersSpawner&,
                                        AbilitiesSoundsPlayer&>;
    LeaderIncreaseSpeedBehaviour(Gameplays::StatsController& stats,
                                 Gameplays::FightersSpawner& fightersSpawner, AbilitiesSoundsPlayer& sounds);

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderSpeedup; }
    // The owner's speed impact is applied.
    [[nodiscard]] bool IsActivated(app::PlayerType owner) const;
    // The skill is applied to the owner and its impact is known.
    [[nodiscard]] bool IsAvailableFor(app::PlayerType owner) const;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;
    bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) override;
    void EndEffect(app::PlayerType owner) override { RemoveImpact(owner); }
    void SubscribeSpecific() override;
    void UnsubscribeSpecific() override;
    void DisposeSpecific() override;

private:
    void RemoveImpact(app::PlayerType owner);
    void SetOwnerFightersEffect(app::PlayerType owner, bool isActive);

    Gameplays::StatsController& _statsController;
    Gameplays::FightersSpawner& _fightersSpawner;
    AbilitiesSoundsPlayer& _abilitiesSoundsPlayer;
    std::array<std::optional<Gameplays::StatImpact>, app::PlayerTypeExtensions::PLAYERS_COUNT> _impacts{};
    std::array<std::optional<Gameplays::StatImpactHandle>, app::PlayerTypeExtensions::PLAYERS_COUNT>
        _impactHandles{};
    std::vector<Gameplays::Fighter*> _currentFighters;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Abilities
