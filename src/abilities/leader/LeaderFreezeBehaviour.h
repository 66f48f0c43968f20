// The freeze: an activation runs one process for the owner that, for the ability's duration,
// slows every enemy (any owner but Neutral and itself) by the factor: their buildings' production
// and their fighters' speed, fighters spawned during the run included. Per owner at most one
// process exists; it is forgotten when it runs out, and stopped at once when the owner's skill is
// removed or the level goes. The owner's modules (its buildings' and fighters' handle tables) are
// made when the skill is first applied to it and reused by every run, sized to the spawner's pool;
// the behaviour forwards owner changes, spawns and despawns to them, subscribed once. Main thread
// only.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/BaseLeaderAbilityBehaviour.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BuildingsEventsBus;
class FightersSpawner;
class ILevelController;
class StatsController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class AbilitiesSoundsPlayer;
class LeaderFreezeProcess;
class LeaderFreezeProductionSlowModule;
class LeaderFreezeUnitsSlowModule;

class LeaderFreezeBehaviour final : public BaseLeaderAbilityBehaviour<LeaderFreezeSkillConfig> {
public:
    using Interfaces = platform::di::Interfaces<ILeaderAbilityBehaviour, Skills::ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::StatsController&, Gameplays::ILevelController&,
                                        Gameplays::BuildingsEventsBus&, Gameplays::FightersSpawner&,
                                        AbilitiesSoundsPlayer&>;
    LeaderFreezeBehaviour(Gameplays::StatsController& stats, Gameplays::ILevelController& levelController,
                          Gameplays::BuildingsEventsBus& buildingsEvents,
                          Gameplays::FightersSpawner& fightersSpawner, AbilitiesSoundsPlayer& sounds);
    ~LeaderFreezeBehaviour() override;

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderFreeze; }
    // The owner has a process, running or ended by a cancelled lifecycle and not yet forgotten.
    [[nodiscard]] bool HasProcess(app::PlayerType owner) const;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override { StopProcess(owner); }
    bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) override;
    void SubscribeSpecific() override;
    void UnsubscribeSpecific() override { _subscriptions.Clear(); }
    void DisposeSpecific() override { StopAllProcesses(); }

private:
    // Its special members live in the source, where the modules are complete.
    struct OwnerFreeze {
        OwnerFreeze();
        ~OwnerFreeze();
        OwnerFreeze(OwnerFreeze&&) noexcept;
        OwnerFreeze& operator=(OwnerFreeze&&) noexcept;

        float Value = 0.0f;
        float Duration = 0.0f;
        std::unique_ptr<LeaderFreezeProductionSlowModule> ProductionSlowModule;
        std::unique_ptr<LeaderFreezeUnitsSlowModule> UnitsSlowModule;
    };

    void OnProcessCompleted(app::PlayerType owner);
    void StopProcess(app::PlayerType owner);
    void StopAllProcesses();
    void ReserveFighters(std::size_t poolSize);

    Gameplays::StatsController& _statsController;
    Gameplays::ILevelController& _levelController;
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    Gameplays::FightersSpawner& _fightersSpawner;
    AbilitiesSoundsPlayer& _abilitiesSoundsPlayer;
    // Before the processes, which use the modules until they go.
    std::array<OwnerFreeze, app::PlayerTypeExtensions::PLAYERS_COUNT> _owners{};
    std::array<std::shared_ptr<LeaderFreezeProcess>, app::PlayerTypeExtensions::PLAYERS_COUNT>
        _activeProcesses{};
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Abilities
