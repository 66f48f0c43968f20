// The poison: an activation runs one process for the owner that, for the ability's duration,
// stops the production of every enemy building (any owner but Neutral and itself) and wears its
// population down at the kill rate without ever capturing it. The kill rate (units a second) is
// the ability's value times the owner's own Spawn upgrade value, fixed when the skill is applied.
// Per owner at most one process exists; it is forgotten when it runs out, and stopped at once when
// the owner's skill is removed or the level goes. The ticks are counted in the frame update from
// the clock's scaled frame time; owner changes are forwarded to the running processes. Main
// thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/BaseLeaderAbilityBehaviour.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}

namespace brevok::Gameplays {
class Building;
class BuildingOccupyService;
class BuildingsEventsBus;
class ILevelController;
class IUpgradeValuesController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class AbilitiesSoundsPlayer;
class LeaderPoisonProcess;

class LeaderPoisonBehaviour final : public BaseLeaderAbilityBehaviour<LeaderPoisonSkillConfig>,
                                    public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<ILeaderAbilityBehaviour, Skills::ISkillBehaviour>;
    using Inject =
        platform::di::Inject<Gameplays::ILevelController&, Gameplays::BuildingsEventsBus&,
                             Gameplays::BuildingOccupyService&, Gameplays::IUpgradeValuesController&,
                             AbilitiesSoundsPlayer&, platform::Clock&>;
    LeaderPoisonBehaviour(Gameplays::ILevelController& levelController,
                          Gameplays::BuildingsEventsBus& buildingsEvents,
                          Gameplays::BuildingOccupyService& buildingOccupyService,
                          Gameplays::IUpgradeValuesController& upgradesController,
                          AbilitiesSoundsPlayer& sounds, platform::Clock& clock);
    ~LeaderPoisonBehaviour() override;

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderPoison; }
    // The owner's kill rate in units a second; none while the skill is not applied to it.
    [[nodiscard]] std::optional<float> KillRate(app::PlayerType owner) const;
    // Advances the running processes' ticks by the frame's scaled time.
    void Tick() override;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;
    bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) override;
    void SubscribeSpecific() override;
    void UnsubscribeSpecific() override { _subscriptions.Clear(); }
    void DisposeSpecific() override { StopAllProcesses(); }

private:
    struct AbilityData {
        float KillRate = 0.0f;
        float Duration = 0.0f;
    };

    void OnProcessCompleted(app::PlayerType owner);
    void StopProcess(app::PlayerType owner);
    void StopAllProcesses();

    Gameplays::ILevelController& _levelController;
    Gameplays::BuildingsEventsBus& _buildingsEvents;
    Gameplays::BuildingOccupyService& _buildingOccupyService;
    Gameplays::IUpgradeValuesController& _upgradesController;
    AbilitiesSoundsPlayer& _abilitiesSoundsPlayer;
    platform::Clock& _clock;
    std::array<std::optional<AbilityData>, app::PlayerTypeExtensions::PLAYERS_COUNT> _abilityDataByOwner{};
    // Each owner's poisoned buildings, reserved once and lent to its runs; before the processes.
    std::array<std::vector<Gameplays::Building*>, app::PlayerTypeExtensions::PLAYERS_COUNT>
        _poisonedBuildings{};
    std::array<std::shared_ptr<LeaderPoisonProcess>, app::PlayerTypeExtensions::PLAYERS_COUNT>
        _activeProcesses{};
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Abilities
