// One run of an owner's freeze: from Start until its duration has passed in scaled game time, or
// until it is stopped, the owner's production and units modules slow its enemies; it runs once and
// cannot be restarted. Its source is linked to the service's lifecycle token, so a cancelled
// lifecycle (owner eliminated, battle stopped) ends it at the next frame update without telling
// the behaviour; a run that ran out tells it through the completion callback. The modules are the
// owner's, lent for the run. Held by a shared pointer: the duration wait keeps only a weak one, so
// a process dropped before its wait resumes is left alone. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "app/types/PlayerType.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Abilities {

class LeaderFreezeProductionSlowModule;
class LeaderFreezeUnitsSlowModule;

class LeaderFreezeProcess final : public std::enable_shared_from_this<LeaderFreezeProcess> {
public:
    // value: the factor of the enemies' production and speed; duration in seconds.
    LeaderFreezeProcess(app::PlayerType owner, float value, float duration,
                        LeaderFreezeProductionSlowModule& productionSlowModule,
                        LeaderFreezeUnitsSlowModule& unitsSlowModule,
                        std::function<void(app::PlayerType)> onCompleted);
    LeaderFreezeProcess(const LeaderFreezeProcess&) = delete;
    LeaderFreezeProcess& operator=(const LeaderFreezeProcess&) = delete;

    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] bool IsActive() const { return _isActive; }

    // Slows the enemies' buildings of the list and their fighters and starts the duration wait;
    // the process must be held by a shared pointer. A second call logs a warning and does nothing.
    void Start(std::span<Gameplays::Building* const> buildings, platform::CancellationToken token);
    // Ends the run without the completion callback; nothing once stopped.
    void Stop() { StopInternal(false); }
    void Dispose() { StopInternal(false); }

private:
    static platform::Task<void> ProcessDurationAsync(std::weak_ptr<LeaderFreezeProcess> process,
                                                     float duration, platform::CancellationToken token);
    void StopInternal(bool invokeCompletion);

    app::PlayerType _owner;
    float _value = 0.0f;
    float _duration = 0.0f;
    std::function<void(app::PlayerType)> _onCompleted;
    LeaderFreezeProductionSlowModule& _productionSlowModule;
    LeaderFreezeUnitsSlowModule& _unitsSlowModule;
    std::optional<platform::CancellationTokenSource> _processCTS;
    bool _isStarted = false;
    bool _isActive = false;
};

}  // namespace brevok::Abilities
