// One run of an owner's poison: from Start until its duration has passed in scaled game time, or
// until it is stopped, every enemy building held at the start (any owner but Neutral and the
// poisoner) produces nothing and loses rate units a second, without ever being captured. It runs
// once: a second Start is a broken invariant. Built like the freeze's run: a source linked to the
// service's lifecycle token (a cancelled lifecycle ends the run without telling the behaviour), a
// completion callback when it ran out, and a weak pointer in its duration wait. The set of
// poisoned buildings is the owner's, lent for the run. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "abilities/leader/LeaderPoisonProductionLockModule.h"
#include "abilities/leader/LeaderPoisonTicksModule.h"
#include "app/types/PlayerType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace brevok::Gameplays {
class Building;
class BuildingOccupyService;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class LeaderPoisonProcess final : public std::enable_shared_from_this<LeaderPoisonProcess> {
public:
    // damagePerSecond: population units a second on each building; duration in seconds. The set
    // must be empty and outlive the process.
    LeaderPoisonProcess(app::PlayerType owner, float damagePerSecond, float duration,
                        Gameplays::BuildingOccupyService& buildingOccupyService,
                        std::vector<Gameplays::Building*>& poisonedBuildings,
                        std::function<void(app::PlayerType)> onCompleted);
    LeaderPoisonProcess(const LeaderPoisonProcess&) = delete;
    LeaderPoisonProcess& operator=(const LeaderPoisonProcess&) = delete;

    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] bool IsActive() const { return _isActive; }

    // Locks the enemies' buildings of the list, starts the ticks and the duration wait; the
    // process must be held by a shared pointer. Throws std::logic_error when started before.
    void Start(std::span<Gameplays::Building* const> buildings, platform::CancellationToken token);
    // Ends the run without the completion callback; nothing once stopped.
    void Stop() { StopInternal(false); }
    void Dispose() { StopInternal(false); }
    // Counts deltaTime scaled seconds of the ticks while active.
    void Tick(float deltaTime);
    void OnBuildingOwnerChanged(Gameplays::Building& building, app::PlayerType newOwner);

private:
    static platform::Task<void> ProcessDurationAsync(std::weak_ptr<LeaderPoisonProcess> process,
                                                     float duration, platform::CancellationToken token);
    void StopInternal(bool invokeCompletion);

    app::PlayerType _owner;
    float _damagePerSecond = 0.0f;
    float _duration = 0.0f;
    std::function<void(app::PlayerType)> _onCompleted;
    LeaderPoisonProductionLockModule _productionLockModule;
    LeaderPoisonTicksModule _ticksModule;
    std::vector<Gameplays::Building*>& _poisonedBuildings;
    std::optional<platform::CancellationTokenSource> _processCTS;
    bool _isStarted = false;
    bool _isActive = false;
};

}  // namespace brevok::Abilities
