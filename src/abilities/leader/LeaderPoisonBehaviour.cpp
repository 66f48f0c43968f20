/*
 * Keeps three slots per owner, all reached through OwnerIndex: the applied rate and duration, the
 * reusable list of poisoned buildings, and the running process. Applying a skill fills only the
 * first slot; an activation builds a process from it, and Tick and the owner-change subscription
 * then drive that process. A run leaves its slot in one of two ways: the process reports
 * completion through its callback, or StopProcess takes it out and stops it.
 */
#include "abilities/leader/LeaderPoisonBehaviour.h"

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "abilities/leader/LeaderPoisonProcess.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/stats/IUpgradeValuesController.h"
#include "platform/core/Clock.h"

namespace brevok::Abilities {

namespace {

constexpr std::size_t ReservedBuildings = 64;

}  // namespace

LeaderPoisonBehaviour::LeaderPoisonBehaviour(Gameplays::ILevelController& levelController,
                                             Gameplays::BuildingsEventsBus& buildingsEvents,
                                             Gameplays::BuildingOccupyService& buildingOccupyService,
                                             Gameplays::IUpgradeValuesController& upgradesController,
                                             AbilitiesSoundsPlayer& sounds, platform::Clock& clock)
    : _levelController(levelController),
      _buildingsEvents(buildingsEvents),
      _buildingOccupyService(buildingOccupyService),
      _upgradesController(upgradesController),
      _abilitiesSoundsPlayer(sounds),
      _clock(clock) {
    // Up to 64 buildings fit without a reallocation during a run; a larger level still works, the
    // list just grows.
    for (std::vector<Gameplays::Building*>& poisoned : _poisonedBuildings) {
        poisoned.reserve(ReservedBuildings);
    }
}

// Out of line: the processes are complete here.
LeaderPoisonBehaviour::~LeaderPoisonBehaviour() = default;

std::optional<float> LeaderPoisonBehaviour::KillRate(app::PlayerType owner) const {
    const std::optional<AbilityData>& data = _abilityDataByOwner[Skills::OwnerIndex(owner)];
    return data ? std::optional<float>(data->KillRate) : std::nullopt;
}

void LeaderPoisonBehaviour::Tick() {
    const float deltaTime = _clock.DeltaTime();
    // The array has a fixed size and only its slots are emptied, so a process ending inside its
    // own tick does not disturb this walk.
    for (const std::shared_ptr<LeaderPoisonProcess>& entry : _activeProcesses) {
        // A copy: a tick's listeners may stop the process.
        if (const std::shared_ptr<LeaderPoisonProcess> process = entry) {
            process->Tick(deltaTime);
        }
    }
}

void LeaderPoisonBehaviour::InternalApply(app::PlayerType owner, int level) {
    BaseLeaderAbilityBehaviour::InternalApply(owner, level);
    // With a config value of 2 and an upgrade value of 1.5 the rate is 3 units a second. A run in
    // progress was given its own copies, so applying again changes the next run only.
    _abilityDataByOwner[Skills::OwnerIndex(owner)] =
        AbilityData{SkillConfig->GetValue(level) *
                        _upgradesController.GetCurrentUpgradeValue(owner, app::EUpgradeType::Spawn),
                    SkillConfig->GetDuration(level)};
}

void LeaderPoisonBehaviour::InternalRemove(app::PlayerType owner) {
    // The data goes first, so an activation attempted while the process is being stopped is
    // refused.
    _abilityDataByOwner[Skills::OwnerIndex(owner)].reset();
    StopProcess(owner);
}

bool LeaderPoisonBehaviour::TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) {
    const std::size_t index = Skills::OwnerIndex(owner);
    const std::optional<AbilityData>& data = _abilityDataByOwner[index];
    // A refusal comes before any change: no process is built and no sound is played.
    if (_activeProcesses[index] || !data) {
        return false;
    }
    auto process = std::make_shared<LeaderPoisonProcess>(
        owner, data->KillRate, data->Duration, _buildingOccupyService, _poisonedBuildings[index],
        [this](app::PlayerType completed) { OnProcessCompleted(completed); });
    // Stored before Start, so owner changes raised while the buildings are being locked already
    // reach the process. If the run completed inside Start, the callback would clear this slot;
    // storing afterwards would leave a finished process there and block the next activation.
    _activeProcesses[index] = process;
    const Gameplays::LevelInfo* level = _levelController.CurrentLevel();
    // Without a current level the list is empty: the run still starts and occupies the slot for
    // its duration, but poisons nothing.
    process->Start(level ? level->CurrentBuildings() : std::span<Gameplays::Building* const>{}, token);
    _abilitiesSoundsPlayer.PlaySound(app::ESkillType::LeaderPoison);
    return true;
}

// Called as the last step of the process's stop, when its set is already empty. The duration wait
// holds its own shared pointer during the call, so dropping this one does not destroy the process
// under its own feet.
void LeaderPoisonBehaviour::OnProcessCompleted(app::PlayerType owner) {
    _activeProcesses[Skills::OwnerIndex(owner)].reset();
}

void LeaderPoisonBehaviour::StopProcess(app::PlayerType owner) {
    std::shared_ptr<LeaderPoisonProcess>& entry = _activeProcesses[Skills::OwnerIndex(owner)];
    // The slot is emptied before Stop runs, so a nested StopProcess for the same owner finds
    // nothing to do, while the local pointer keeps the process alive until Stop returns.
    if (const std::shared_ptr<LeaderPoisonProcess> process = std::move(entry)) {
        entry.reset();
        process->Stop();
    }
}

void LeaderPoisonBehaviour::StopAllProcesses() {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        StopProcess(owner);
    }
}

void LeaderPoisonBehaviour::SubscribeSpecific() {
    _subscriptions.Add(_buildingsEvents.BuildingOwnerChanged,
                       [this](Gameplays::Building& building, app::PlayerType newOwner, app::PlayerType) {
                           // Several owners may have poisoned the same building, so each running
                           // process is told and checks its own set.
                           for (const std::shared_ptr<LeaderPoisonProcess>& process : _activeProcesses) {
                               if (process) {
                                   process->OnBuildingOwnerChanged(building, newOwner);
                               }
                           }
                       });
    // The locks must not outlive the level's buildings.
    _subscriptions.Add(_levelController.LevelUnloaded,
                       [this](const std::string&, Gameplays::LevelInfo&) { StopAllProcesses(); });
}

}  // namespace brevok::Abilities
