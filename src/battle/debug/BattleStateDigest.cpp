/*
 * Folds the state of a battle into a running digest and logs it. The GameStarted handler resets
 * the digest and the counters, LateTick folds in one frame per call, and the GameStopped handler,
 * or Dispose for an unfinished battle, makes the last report. The running flag ties these
 * together: frames, spawns and captures count only while it is set.
 */
#include "battle/debug/BattleStateDigest.h"

#include <fmt/format.h>

#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/GameplayStateController.h"
#include "battle/state/StopType.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

void BattleStateDigest::Initialize() {
    _subscriptions.Add(_state.GameStarted, [this] {
        ++_battle;
        _digest.Reset();
        _frames = _spawned = _captures = 0;
        _running = true;
    });
    _subscriptions.Add(_state.GameStopped, [this](StopType type) {
        // A stop with no start before it, or a second stop in a row, changes neither the digest
        // nor the log.
        if (!_running) {
            return;
        }
        _running = false;
        // Folded in before the report, so the logged value also covers how the battle ended.
        _digest.Add(type);
        Report("OnGameStopped", fmt::format("stop {}", static_cast<int>(type)));
    });
    _subscriptions.Add(_fighters.Spawned, [this](const FighterSpawnInfo&) { _spawned += _running ? 1 : 0; });
    _subscriptions.Add(_buildings.BuildingOwnerChanged, [this](Building&, app::PlayerType, app::PlayerType) {
        _captures += _running ? 1 : 0;
    });
}

void BattleStateDigest::LateTick() {
    if (!_running) {
        return;
    }
    // The number goes in before the increment: the first frame adds 0, and afterwards _frames is
    // the number of frames folded so far. The first checkpoint thus covers frames 0 to 1199.
    _digest.Add(_frames++);
    if (LevelInfo* level = _levels.CurrentLevel()) {
        for (const Building* building : level->CurrentBuildings()) {
            _digest.Add(building->Owner());
            _digest.Add(building->CurrentPopulation());
        }
    }
    _live.clear();
    _fighters.GetActiveFighters(_live);
    for (const Fighter* fighter : _live) {
        const FighterModel& data = fighter->Data();
        _digest.Add(data.Owner);
        _digest.Add(data.Amount);
        _digest.Add(fighter->Position2D().x);
        _digest.Add(fighter->Position2D().y);
    }
    // Checkpoints let two runs compare a battle that outlasts them: the last line of a run that
    // ends mid-battle depends on how many frames its start-up took.
    if (_frames % CheckpointFrames == 0) {
        Report("LateTick", "checkpoint");
    }
}

void BattleStateDigest::Dispose() {
    _subscriptions.Clear();
    if (_running) {
        Report("Dispose", "still running");
    }
}

void BattleStateDigest::Report(std::string_view method, std::string_view outcome) const {
    platform::Log::Info("BattleStateDigest", method,
                        fmt::format("battle {} digest {:016x} over {} frames, {} fighters, {} captures, {}",
                                    _battle, _digest.Value(), _frames, _spawned, _captures, outcome));
}

}  // namespace brevok::Gameplays
