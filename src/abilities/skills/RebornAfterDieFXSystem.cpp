/*
 * Runs the rebirth ghosts from launch to payment. Play appends a ghost whose arc and due time are
 * fixed at launch, and Tick later compares those times with the battle clock and hands due ghosts
 * to OnEffectArrived. Paying a building can run listeners that call back into Play or Clear, so
 * Tick walks by index and watches the clear counter. Initialize ties the list to the game, level
 * and spawner events, and Dispose cuts those ties.
 */
#include "abilities/skills/RebornAfterDieFXSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "abilities/skills/BaseSkillBehaviour.h"
#include "abilities/skills/RebornAfterDieFXConfig.h"
#include "battle/buildings/Building.h"
#include "battle/core/BattleRandom.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ISkinsManager.h"
#include "platform/core/Log.h"

namespace brevok::Skills {

RebornAfterDieFXSystem::RebornAfterDieFXSystem(const RebornAfterDieFXConfig& config,
                                               Gameplays::GameplayStateController& gameplayState,
                                               Gameplays::BattleClock& clock, Gameplays::BattleRandom& random,
                                               Gameplays::ISkinsManager* skinsManager,
                                               Gameplays::ILevelController* levelController,
                                               Gameplays::FightersSpawner* spawner)
    : _config(config),
      _gameplayStateController(gameplayState),
      _clock(clock),
      _skinsManager(skinsManager),
      _levelController(levelController),
      _spawner(spawner),
      _random(XorShift32::FromBattle(random)) {
    _activeEffects.reserve(ReservedGhosts);
}

// The level controller and the spawner are optional, so each is checked before its events are
// used; without them the ghosts are still cleared when the game stops.
void RebornAfterDieFXSystem::Initialize() {
    _subscriptions.Add(_gameplayStateController.GameStopped, [this](Gameplays::StopType) { Clear(); });
    if (_levelController) {
        // The ghosts point at the level's buildings.
        _subscriptions.Add(_levelController->LevelUnloaded,
                           [this](const std::string&, Gameplays::LevelInfo&) { Clear(); });
    }
    if (_spawner) {
        // About as many ghosts as fighters can die at once.
        _subscriptions.Add(_spawner->PoolReserved, [this](std::size_t fighters) {
            _activeEffects.reserve(std::max(ReservedGhosts, fighters));
        });
        // The pool may have been reserved before this subscription existed, so its present size is
        // read as well. A pool of 400 gives room for 400 ghosts, a pool of 100 still gives 256.
        _activeEffects.reserve(std::max(ReservedGhosts, _spawner->PoolSize()));
    }
}

void RebornAfterDieFXSystem::Dispose() {
    // Unsubscribing comes first, so none of the handlers, which hold this object's pointer, can
    // run once disposal has begun.
    _subscriptions.Clear();
    Clear();
}

// Worked example: from (0, 0, 0) to (10, 0, 0) with factor 0.2 the side is (0, 1, 0), so the point
// is (5, 0, 0) + (0, 1, 0) * 10 * 0.2 = (5, 2, 0). A negative factor gives (5, -2, 0), the other
// side.
glm::vec3 RebornAfterDieFXSystem::ControlPoint(glm::vec3 start, glm::vec3 destination, float factor) {
    const glm::vec3 delta = destination - start;
    const float horizontal = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    const float length = glm::length(delta);
    // The side is the horizontal direction turned by 90 degrees and divided by its length. A
    // flight straight up or down has no such direction, and the threshold keeps that division away
    // from zero.
    const glm::vec3 side = horizontal > StraightDistance
                               ? glm::vec3(-delta.y / horizontal, delta.x / horizontal, 0.0f)
                               : glm::vec3(0.0f);
    return start + delta * 0.5f + side * length * factor;
}

void RebornAfterDieFXSystem::Play(glm::vec3 position, float scale, glm::vec3 destination,
                                  Gameplays::Building& source, app::PlayerType owner, float speed) {
    const glm::vec2 range = _config.ArcHeightFactorRange;
    // Each ghost takes two draws, size and then side, in this order. Adding, dropping or swapping
    // a draw changes the arcs of all later ghosts for the same seed.
    float factor = _random.Range(range.x, range.y);
    if (!_random.NextBool()) {
        factor = -factor;
    }
    RebornGhost& ghost = _activeEffects.emplace_back();
    // Ids start at 1 and go on rising through Clear, so a new ghost is not mistaken for a removed
    // one that a view still shows.
    ghost.Id = ++_lastId;
    ghost.Source = &source;
    ghost.Owner = owner;
    ghost.Start = position;
    ghost.Control = ControlPoint(position, destination, factor);
    ghost.Destination = destination;
    ghost.Scale = scale;
    ghost.ArcHeightFactor = factor;
    if (_skinsManager) {
        ghost.Color = _skinsManager->GetColorDataByPlayer(owner).ColorPalette.Base.Color;
    }
    ghost.StartTime = _clock.Time();
    // The length is that of the two legs through the control point, not of the curve itself. For
    // (0, 0, 0), (5, 2, 0), (10, 0, 0) it is 2 * sqrt(29), about 10.77, so speed 2 gives a flight
    // of about 5.39 seconds.
    const double length = glm::length(ghost.Control - position) + glm::length(destination - ghost.Control);
    // A path without length is tested before the speed, so such a ghost is due at once even at
    // speed 0. Otherwise a speed of 0 or less gives an infinite due time, and the ghost stays
    // until Clear.
    if (length <= 0.0) {
        ghost.Duration = 0.0;
    } else {
        ghost.Duration = speed > 0.0f ? length / speed : std::numeric_limits<double>::infinity();
    }
}

void RebornAfterDieFXSystem::Tick() {
    if (_activeEffects.empty()) {
        return;
    }
    // Kept ghosts slide down in their order, so the list stays sorted by id. A payment's listeners
    // may start ghosts (the list may move) or clear them all, so the ghosts are reached by index.
    const std::uint64_t clears = _clears;
    // The count is taken before any payment, so ghosts started by listeners during the walk are
    // first looked at in the next Tick.
    const std::size_t count = _activeEffects.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        bool keep = true;
        if (!_activeEffects[i].HasArrived()) {
            if (_clock.HasReached(_activeEffects[i].StartTime + _activeEffects[i].Duration)) {
                keep = OnEffectArrived(i);
                // After a Clear the old count and indexes mean nothing, so the walk stops at once.
                // Comparing counters instead of sizes also catches a listener that clears the list
                // and then starts new ghosts.
                if (_clears != clears) {
                    return;
                }
            }
        } else if (_clock.HasReached(_activeEffects[i].ArrivedAt +
                                     static_cast<double>(_config.ArrivalDuration))) {
            keep = false;
        }
        if (keep) {
            if (kept != i) {
                _activeEffects[kept] = _activeEffects[i];
            }
            ++kept;
        }
    }
    // Ghosts started during the walk stay, after the kept ones.
    const auto started = _activeEffects.begin() + static_cast<std::ptrdiff_t>(count);
    // Closes the gap left by removed ghosts. With four ghosts, one removed and one started
    // meanwhile, kept is 3 and count is 4: the new ghost moves from index 4 to 3 and the last slot
    // is erased.
    const auto end =
        std::move(started, _activeEffects.end(), _activeEffects.begin() + static_cast<std::ptrdiff_t>(kept));
    _activeEffects.erase(end, _activeEffects.end());
}

// The owner is compared at arrival, not at launch, so a building captured during the flight gets
// nothing from the former owner's ghost.
bool RebornAfterDieFXSystem::OnEffectArrived(std::size_t index) {
    RebornGhost& ghost = _activeEffects[index];
    Gameplays::Building& source = *ghost.Source;
    const app::PlayerType owner = ghost.Owner;
    if (source.Owner() != owner) {
        return false;
    }
    // The arrival is recorded before the payment, because Add may run listeners that move or empty
    // the list and leave the ghost reference dangling. For the same reason the code below uses the
    // copied owner and the building, not the ghost.
    ghost.ArrivedAt = _clock.Time();
    source.GetPopulation().Add(1);
    platform::Log::Info("RebornAfterDieFXSystem", "OnEffectArrived",
                        fmt::format("{} reborn at {}, population {}",
                                    app::PlayerTypeExtensions::ALL_PLAYERS_NAMES[OwnerIndex(owner)],
                                    source.Settings().Name, source.CurrentPopulation()));
    return true;
}

void RebornAfterDieFXSystem::Clear() {
    _activeEffects.clear();
    // Counted even when the list was already empty; Tick compares this number to learn that its
    // indexes are stale.
    ++_clears;
}

}  // namespace brevok::Skills
