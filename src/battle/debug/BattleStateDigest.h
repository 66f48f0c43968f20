// Development runs' determinism check: from each battle's start, after every frame, the battle's
// state is folded into a digest (the frame's number in the battle, every building's owner and
// population, every live fighter's owner, amount and position), and the digest is logged when the
// battle stops (or, for a battle still running, when the run ends) with the fighters put in play
// and the captures seen, and every CheckpointFrames frames of the battle. Two runs with the same
// --seed and --dt log the same lines (but for the last of a battle still running). Bound only in
// development runs; main thread only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/StateDigest.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BuildingsEventsBus;
class Fighter;
class FightersSpawner;
class GameplayStateController;
class LevelController;

class BattleStateDigest final : public platform::di::IInitializable,
                                public platform::di::ILateTickable,
                                public platform::di::IDisposable {
public:
    static constexpr int CheckpointFrames = 1200;

    using Inject = platform::di::Inject<GameplayStateController&, LevelController&, FightersSpawner&,
                                        BuildingsEventsBus&>;
    BattleStateDigest(GameplayStateController& state, LevelController& levels, FightersSpawner& fighters,
                      BuildingsEventsBus& buildings)
        : _state(state), _levels(levels), _fighters(fighters), _buildings(buildings) {}

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    [[nodiscard]] std::uint64_t Value() const { return _digest.Value(); }
    [[nodiscard]] int Frames() const { return _frames; }
    [[nodiscard]] int FightersSpawned() const { return _spawned; }
    [[nodiscard]] int Captures() const { return _captures; }

private:
    void Report(std::string_view method, std::string_view outcome) const;

    GameplayStateController& _state;
    LevelController& _levels;
    FightersSpawner& _fighters;
    BuildingsEventsBus& _buildings;
    platform::StateDigest _digest;
    std::vector<Fighter*> _live;
    platform::SubscriptionBag _subscriptions;
    int _battle = 0;
    int _frames = 0;
    int _spawned = 0;
    int _captures = 0;
    bool _running = false;
};

}  // namespace brevok::Gameplays
