/*
 * Turns an activation into a LeaderFreezeProcess and passes battle events on to the owners' slow
 * modules. InternalApply prepares the values and modules, TryActivateInternal registers and starts
 * the process, and the entry is cleared either by the process's completion callback or by
 * StopProcess. _owners is lasting state that survives the removal of the skill, while
 * _activeProcesses holds only the current runs, which work on the modules in _owners.
 */
#include "abilities/leader/LeaderFreezeBehaviour.h"

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "abilities/leader/LeaderFreezeProcess.h"
#include "abilities/leader/LeaderFreezeProductionSlowModule.h"
#include "abilities/leader/LeaderFreezeUnitsSlowModule.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stats/StatsController.h"

namespace brevok::Abilities {

LeaderFreezeBehaviour::LeaderFreezeBehaviour(Gameplays::StatsController& stats,
                                             Gameplays::ILevelController& levelController,
                                             Gameplays::BuildingsEventsBus& buildingsEvents,
                                             Gameplays::FightersSpawner& fightersSpawner,
                                             AbilitiesSoundsPlayer& sounds)
    : _statsController(stats),
      _levelController(levelController),
      _buildingsEvents(buildingsEvents),
      _fightersSpawner(fightersSpawner),
      _abilitiesSoundsPlayer(sounds) {}

// Out of line: the modules and processes are complete here.
LeaderFreezeBehaviour::~LeaderFreezeBehaviour() = default;

LeaderFreezeBehaviour::OwnerFreeze::OwnerFreeze() = default;
LeaderFreezeBehaviour::OwnerFreeze::~OwnerFreeze() = default;
LeaderFreezeBehaviour::OwnerFreeze::OwnerFreeze(OwnerFreeze&&) noexcept = default;
LeaderFreezeBehaviour::OwnerFreeze& LeaderFreezeBehaviour::OwnerFreeze::operator=(OwnerFreeze&&) noexcept = default;

bool LeaderFreezeBehaviour::HasProcess(app::PlayerType owner) const {
    return _activeProcesses[Skills::OwnerIndex(owner)] != nullptr;
}

void LeaderFreezeBehaviour::InternalApply(app::PlayerType owner, int level) {
    BaseLeaderAbilityBehaviour::InternalApply(owner, level);
    OwnerFreeze& freeze = _owners[Skills::OwnerIndex(owner)];
    freeze.Value = SkillConfig->GetValue(level);
    freeze.Duration = SkillConfig->GetDuration(level);
    // Modules are made once and kept when the skill is applied again, so the references given to a
    // process stay valid. Both are made together, so testing one is enough here and in
    // TryActivateInternal.
    if (!freeze.ProductionSlowModule) {
        freeze.ProductionSlowModule =
            std::make_unique<LeaderFreezeProductionSlowModule>(owner, _statsController);
        freeze.UnitsSlowModule =
            std::make_unique<LeaderFreezeUnitsSlowModule>(owner, _statsController, _fightersSpawner);
    }
    // Needed on each apply: a module made just now has missed the earlier PoolReserved events.
    freeze.UnitsSlowModule->Reserve(_fightersSpawner.PoolSize());
}

bool LeaderFreezeBehaviour::TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) {
    const std::size_t index = Skills::OwnerIndex(owner);
    OwnerFreeze& freeze = _owners[index];
    // The presence of modules does not show that the skill is still applied, because
    // InternalRemove keeps them; AppliedLevel answers that.
    if (_activeProcesses[index] || !AppliedLevel(owner) || !freeze.ProductionSlowModule) {
        return false;
    }
    auto process = std::make_shared<LeaderFreezeProcess>(
        owner, freeze.Value, freeze.Duration, *freeze.ProductionSlowModule, *freeze.UnitsSlowModule,
        [this](app::PlayerType completed) { OnProcessCompleted(completed); });
    // Registered before Start, so a process that completes within Start has its entry cleared by
    // the callback. Registered afterwards, the finished process would stay and block the owner's
    // next activation. The local pointer keeps it alive until this method returns.
    _activeProcesses[index] = process;
    const Gameplays::LevelInfo* level = _levelController.CurrentLevel();
    // Without a current level the process still starts, with no buildings to slow.
    process->Start(level ? level->CurrentBuildings() : std::span<Gameplays::Building* const>{}, token);
    _abilitiesSoundsPlayer.PlaySound(app::ESkillType::LeaderFreeze);
    return true;
}

void LeaderFreezeBehaviour::OnProcessCompleted(app::PlayerType owner) {
    _activeProcesses[Skills::OwnerIndex(owner)].reset();
}

void LeaderFreezeBehaviour::StopProcess(app::PlayerType owner) {
    // The entry is emptied before Stop, so HasProcess is already false while the process winds
    // down, and a completion callback arriving then only resets an empty entry. The local pointer
    // keeps the process alive until Stop has returned.
    std::shared_ptr<LeaderFreezeProcess>& entry = _activeProcesses[Skills::OwnerIndex(owner)];
    if (const std::shared_ptr<LeaderFreezeProcess> process = std::move(entry)) {
        entry.reset();
        process->Stop();
    }
}

void LeaderFreezeBehaviour::StopAllProcesses() {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        StopProcess(owner);
    }
}

// Owners that never had the skill have no module yet; theirs is sized when InternalApply makes it.
void LeaderFreezeBehaviour::ReserveFighters(std::size_t poolSize) {
    for (OwnerFreeze& freeze : _owners) {
        if (freeze.UnitsSlowModule) {
            freeze.UnitsSlowModule->Reserve(poolSize);
        }
    }
}

void LeaderFreezeBehaviour::SubscribeSpecific() {
    // Each module has to hear of the change, since it means something different to each freezing
    // owner: when Player takes a building of Second, it stops being an enemy's for Player's freeze
    // and becomes one for Second's.
    _subscriptions.Add(_buildingsEvents.BuildingOwnerChanged,
                       [this](Gameplays::Building& building, app::PlayerType newOwner, app::PlayerType) {
                           for (OwnerFreeze& freeze : _owners) {
                               if (freeze.ProductionSlowModule) {
                                   freeze.ProductionSlowModule->OnBuildingOwnerChanged(building, newOwner);
                               }
                           }
                       });
    // A spawn event may carry no fighter; it is then ignored, as is such a despawn below.
    _subscriptions.Add(_fightersSpawner.Spawned, [this](const Gameplays::FighterSpawnInfo& info) {
        if (!info.TheFighter) {
            return;
        }
        for (OwnerFreeze& freeze : _owners) {
            if (freeze.UnitsSlowModule) {
                freeze.UnitsSlowModule->OnFighterSpawned(*info.TheFighter);
            }
        }
    });
    _subscriptions.Add(_fightersSpawner.Despawned, [this](const Gameplays::FighterSpawnInfo& info) {
        if (!info.TheFighter) {
            return;
        }
        // Sent to the modules of all owners, whether or not a process runs for them; the modules
        // decide what it means.
        for (OwnerFreeze& freeze : _owners) {
            if (freeze.UnitsSlowModule) {
                freeze.UnitsSlowModule->OnFighterDespawned(*info.TheFighter);
            }
        }
    });
    // Keeps the existing modules' tables in step when the spawner's pool is sized again, also in
    // the middle of a run.
    _subscriptions.Add(_fightersSpawner.PoolReserved,
                       [this](std::size_t poolSize) { ReserveFighters(poolSize); });
    // The frozen buildings must not outlive the level's buildings.
    _subscriptions.Add(_levelController.LevelUnloaded,
                       [this](const std::string&, Gameplays::LevelInfo&) { StopAllProcesses(); });
}

}  // namespace brevok::Abilities
