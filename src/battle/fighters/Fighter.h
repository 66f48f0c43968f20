// One moving unit (or stack of units) sent from a building toward a target building. Fighters are
// pooled: the spawner takes one, initialises and activates it, and returns it when it lands, dies
// or the battle is cleared. This is the fighter's record, its events and its effect switches;
// movement and collisions drive it from outside. A stat target: it raises Cleared when it returns
// to the pool (and when destroyed). Its position, heading, waypoint, speed, radius, owner and amount
// live only in a row of a fighter store: in play the spawner's, where the movement and collision
// jobs read and write them, out of play its home row (one row per pooled fighter in a store its pool
// keeps, or a one-row store of its own); the fighter writes its changes
// there and reads its position and heading back, so every reader sees what the last step left. Its looks
// (overlays, fades, duplication) are recorded in the step events for its view, which the presentation keeps
// by the fighter's pool slot. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include <glm/vec2.hpp>

#include "battle/fighters/FighterModel.h"
#include "battle/fighters/FighterStore.h"
#include "battle/stats/IImpactable.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class BattleStepEvents;
enum class EBattleStepEvent : std::uint8_t;

class Fighter final : public IImpactable {
public:
    // collisionRadius is the template's radius before scaling; the step events may be null (no
    // looks recorded) and must outlive the fighter.
    explicit Fighter(float collisionRadius, BattleStepEvents* stepEvents = nullptr);
    // Out of play the state lives in row homeRow of home (its own, never another fighter's), which
    // must outlive the fighter; the row may move in memory but keeps its index.
    Fighter(float collisionRadius, BattleStepEvents* stepEvents, FighterStore& home, std::size_t homeRow);
    ~Fighter();
    Fighter(const Fighter&) = delete;
    Fighter& operator=(const Fighter&) = delete;

    [[nodiscard]] app::PlayerType Owner() const override { return _data.Owner; }
    [[nodiscard]] int Amount() const { return _data.Amount; }
    [[nodiscard]] Building* Target() const { return _data.Target; }
    [[nodiscard]] const FighterPath& Path() const { return _data.Path; }
    [[nodiscard]] int CurrentPathPointIndex() const { return _data.CurrentPathPointIndex; }
    [[nodiscard]] int RemainingPathPoints() const { return _data.Path.Count() - _data.CurrentPathPointIndex; }
    [[nodiscard]] bool IsVisibleByModifier() const { return _isVisibleByModifier; }
    [[nodiscard]] const FighterModel& Data() const { return _data; }
    [[nodiscard]] glm::vec2 Position2D() const;
    // Degrees about the depth axis.
    [[nodiscard]] float RotationZ() const;
    // Where the fighter flies now: its current path point, or where it stands when none is left.
    [[nodiscard]] glm::vec2 Waypoint() const;

    // The spawner's slot for this object, fixed for the object's lifetime (-1 outside a spawner).
    [[nodiscard]] int PoolIndex() const { return _poolIndex; }
    void SetPoolIndex(int index) { _poolIndex = index; }
    // How many times the object was taken from its pool: with the pool index it names one life.
    [[nodiscard]] std::uint32_t Life() const { return _life; }

    // Moves the fighter's hot state into row of store (the store's Speed column then follows the
    // Speed cell's value) and reads it from there. MoveToRow follows the row when the store
    // squeezes out empty rows; Detach moves the state back to the fighter's home row.
    // Detach before the store or the Speed cell goes.
    void AttachToRow(FighterStore& store, std::size_t row);
    void MoveToRow(std::size_t row) { _row = row; }
    void DetachFromRow();
    [[nodiscard]] bool IsAttached() const { return _store != _home; }
    [[nodiscard]] std::size_t Row() const { return _row; }

    [[nodiscard]] float Scale() const { return _scale; }
    // The x scale and heading the spawner placed the fighter with.
    void SetScale(float scale) { _scale = scale; }
    // Builds the record (radius scaled, at the first path point, index 0, inactive) and raises
    // AmountChanged(amount, 0). The path must hold at least one point.
    void Initialize(app::PlayerType owner, int amount, Building* target, std::span<const glm::vec2> path,
                    CachedStat* speedStat);
    void SetStats(CachedStat* speedStat);
    void Activate();
    void SetPositionAndRotation(glm::vec2 position, float rotationZ);
    // Moves to the next path point; true when no point is left.
    bool MarkAsReachedDestination();
    void SetCurrentPathPointIndex(int index);
    // Moves the track's inner points (a duplicate sliding beside the fighter it copies).
    void ShiftPath(glm::vec2 offset);
    // Records the view's grow-in of a duplicate (isDuplicate) or the punch of the copied fighter.
    void MarkDuplicated(glm::vec2 offset, bool isDuplicate);
    // Stores the amount and raises AmountChanged(new, old).
    void SetAmount(int amount);
    // Only while active and not died: becomes inactive and died and raises Died once.
    void Die(app::PlayerType killerOwner);

    void SetBerserkerEffectActive(bool isActive);
    void SetCarnageEffectActive(bool isActive);
    void SetSpeedUpEffectActive(bool isActive);
    void SetFreezeEffectActive(bool isActive);
    // Acts only on a change; the fade is recorded for the view.
    void SetVisibleByModifier(bool isVisible, float fadeDuration = 0.0f);

    // Pool callbacks. Taken: a new life, visible, the Died and Cleared listeners of a former life
    // dropped, the record zeroed. Returned: Despawned then Cleared, record zeroed. The view's reset
    // is the presentation's, on the spawner's events.
    void OnTakenFromPool();
    void OnReturnedToPool();

    // (fighter, new amount, old amount).
    platform::Event<Fighter&, int, int> AmountChanged;
    // (fighter, killer owner).
    platform::Event<Fighter&, app::PlayerType> Died;
    platform::Event<Fighter&> Despawned;

private:
    void WriteWaypoint();
    void FollowSpeed();
    // Moves the row's own columns from one store to another.
    static void MoveState(const FighterStore& from, std::size_t fromRow, FighterStore& to, std::size_t toRow);
    void UnfollowSpeed();
    // Zeroes the home row's position and heading.
    void ResetHome();
    static void WriteSpeed(void* fighter, float value);
    void RecordOverlay(int overlay, bool isActive);

    BattleStepEvents* _stepEvents = nullptr;
    FighterModel _data;
    // Set only when the fighter has no pool's home row.
    std::unique_ptr<FighterStore> _ownHome;
    // The fighter's row while it is in no other store.
    FighterStore* _home = nullptr;
    std::size_t _homeRow = 0;
    FighterStore* _store = nullptr;
    std::size_t _row = 0;
    platform::SubscriptionId _speedSubscription = 0;
    float _collisionRadius = 0.0f;
    float _scale = 1.0f;
    int _poolIndex = -1;
    std::uint32_t _life = 0;
    bool _isVisibleByModifier = true;
};

// A fighter's step-event record, keyed by its slot and life, in its owner's colour.
void RecordFighter(BattleStepEvents& events, EBattleStepEvent kind, const Fighter& fighter, int effect = 0,
                   bool isOn = false, glm::vec2 position = {0.0f, 0.0f}, float scale = 1.0f);
// A burst of effect where the fighter stands now, at its scale.
void RecordFighterBurst(BattleStepEvents& events, const Fighter& fighter, int effect);

}  // namespace brevok::Gameplays
