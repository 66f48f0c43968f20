// A development aid for runs no hand plays (headless or scripted, with --dev-panel): once switched
// on from the battle screen's "dev/send" button, every owned building keeps sending to a random
// other building while the battle runs, so a capture shows fighters in
// flight. Never bound in a shipped run. Main thread only.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
}

namespace brevok::Gameplays {

class BattleRandom;
class FightersWaveSpawner;
class GameplayStateController;
class ILevelController;

class BattleDevAutoSender final : public platform::di::ITickable {
public:
    static constexpr float SendInterval = 0.9f;

    using Inject = platform::di::Inject<GameplayStateController&, ILevelController&, FightersWaveSpawner&,
                                        BattleRandom&, platform::Clock&>;
    BattleDevAutoSender(GameplayStateController& state, ILevelController& levels, FightersWaveSpawner& sender,
                        BattleRandom& random, platform::Clock& clock)
        : _state(state), _levels(levels), _sender(sender), _random(random), _clock(clock) {}

    void Tick() override;
    void SetEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool IsEnabled() const { return _enabled; }

private:
    void SendAll();

    GameplayStateController& _state;
    ILevelController& _levels;
    FightersWaveSpawner& _sender;
    BattleRandom& _random;
    platform::Clock& _clock;
    float _untilNext = 0.0f;
    bool _enabled = false;
};

}  // namespace brevok::Gameplays
