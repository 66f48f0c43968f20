/*
 * Runs one poison from Start to a single way out, StopInternal, which the duration wait, Stop and
 * Dispose all share. The lock module and the ticks module work on the same lent list: the first
 * changes it, the second reads it at each tick, so a building released midway takes no further
 * ticks. _isActive gates every entry point between start and stop.
 */
#include "abilities/leader/LeaderPoisonProcess.h"

#include <stdexcept>

#include "abilities/leader/AbilityAsyncUtils.h"

namespace brevok::Abilities {

LeaderPoisonProcess::LeaderPoisonProcess(app::PlayerType owner, float damagePerSecond, float duration,
                                         Gameplays::BuildingOccupyService& buildingOccupyService,
                                         std::vector<Gameplays::Building*>& poisonedBuildings,
                                         std::function<void(app::PlayerType)> onCompleted)
    : _owner(owner),
      _damagePerSecond(damagePerSecond),
      _duration(duration),
      _onCompleted(std::move(onCompleted)),
      _productionLockModule(owner),
      _ticksModule(buildingOccupyService),
      _poisonedBuildings(poisonedBuildings) {}

void LeaderPoisonProcess::Start(std::span<Gameplays::Building* const> buildings,
                                platform::CancellationToken token) {
    if (_isStarted) {
        throw std::logic_error("LeaderPoisonProcess can be started only once.");
    }
    // Never cleared again, unlike _isActive, so a stopped run cannot be restarted.
    _isStarted = true;
    _isActive = true;
    // Linking lets this run cancel its own ticks and wait without cancelling the caller's token.
    _processCTS.emplace(platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    _productionLockModule.LockEnemies(_poisonedBuildings, buildings);
    _ticksModule.Start(_owner, _damagePerSecond, _poisonedBuildings, _processCTS->Token());
    // weak_from_this gives an empty pointer when no shared pointer holds the process, and the wait
    // could then never end the run.
    ProcessDurationAsync(weak_from_this(), _duration, _processCTS->Token()).Forget();
}

void LeaderPoisonProcess::Tick(float deltaTime) {
    if (_isActive) {
        _ticksModule.Advance(deltaTime);
    }
}

void LeaderPoisonProcess::OnBuildingOwnerChanged(Gameplays::Building& building, app::PlayerType newOwner) {
    // After the stop the same set may already serve the owner's next run, so a finished process
    // must not touch it.
    if (_isActive) {
        _productionLockModule.OnBuildingOwnerChanged(_poisonedBuildings, building, newOwner);
    }
}

platform::Task<void> LeaderPoisonProcess::ProcessDurationAsync(std::weak_ptr<LeaderPoisonProcess> process,
                                                               float duration,
                                                               platform::CancellationToken token) {
    const bool ranOut = co_await AbilityAsyncUtils::DelayScaledSeconds(duration, std::move(token));
    if (const std::shared_ptr<LeaderPoisonProcess> alive = process.lock()) {
        alive->StopInternal(ranOut);
    }
}

void LeaderPoisonProcess::StopInternal(bool invokeCompletion) {
    if (!_isActive) {
        return;
    }
    // Cleared before anything else, so a nested or later call returns above instead of using the
    // source that is reset below.
    _isActive = false;
    // Cancelling ends the ticks.
    _processCTS->Cancel();
    _processCTS.reset();
    _productionLockModule.ReleaseAll(_poisonedBuildings);
    // Comes after the release, because the callback frees the owner's slot and the next run needs
    // the set empty.
    if (invokeCompletion && _onCompleted) {
        _onCompleted(_owner);
    }
}

}  // namespace brevok::Abilities
