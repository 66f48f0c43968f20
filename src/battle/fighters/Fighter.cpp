/*
 * Keeps one fighter's state in two places: the record in _data, and the columns of a store row
 * that outside code can read in bulk. Row access goes through _store and _row, which point at the
 * home row out of play and at a foreign store's row in play; attaching and detaching copy the
 * state across and switch the pair. A change to the path, its index, the amount or the speed cell
 * must therefore reach the row as well. A life runs from OnTakenFromPool through Initialize and
 * Activate to OnReturnedToPool, and the listeners and the speed link have to be undone in step
 * with it.
 */
#include "battle/fighters/Fighter.h"

#include <cassert>

#include "battle/stats/CachedStat.h"
#include "battle/data/BattleStepEvents.h"

namespace brevok::Gameplays {

namespace {
// Listeners a fighter has at once in a battle (the spawner, its group, the forces, the stats, the
// stack look, an area), reserved so a pooled fighter's lives allocate nothing.
constexpr std::size_t ReservedListeners = 4;
}  // namespace

Fighter::Fighter(float collisionRadius, BattleStepEvents* stepEvents)
    : _stepEvents(stepEvents), _ownHome(std::make_unique<FighterStore>()), _collisionRadius(collisionRadius) {
    // The new store's first row is row 0, which _homeRow and _row already hold by default. Having
    // _store equal to _home is what IsAttached reads as out of play.
    _home = _ownHome.get();
    _home->PushBack(this, app::PlayerType::Neutral, {}, 0.0f, {}, 0.0f, 0.0f, 0, 0, 0,
                    app::PlayerType::Neutral, 0, {}, 0.0f);
    _store = _home;
}

Fighter::Fighter(float collisionRadius, BattleStepEvents* stepEvents, FighterStore& home, std::size_t homeRow)
    : _stepEvents(stepEvents), _home(&home), _homeRow(homeRow), _collisionRadius(collisionRadius) {
    assert(homeRow < home.Size() && "Fighter->Fighter: the home row is not in the store");
    // Only the fighter's pointer is written; the row's other columns keep what the store's owner
    // put there.
    home.Column<FighterColumn::TheFighter>()[homeRow] = this;
    _store = _home;
    _row = _homeRow;
    AmountChanged.Reserve(ReservedListeners);
    Died.Reserve(ReservedListeners);
    Despawned.Reserve(ReservedListeners);
    Cleared.Reserve(ReservedListeners);
}

Fighter::~Fighter() {
    // The store may be gone already; only the cell's follower or listener is left to undo.
    if (IsAttached()) {
        UnfollowSpeed();
    }
    Cleared.Invoke(*this);
}

void Fighter::Initialize(app::PlayerType owner, int amount, Building* target, std::span<const glm::vec2> path,
                         CachedStat* speedStat) {
    assert(!path.empty() && "Fighter->Initialize: the path needs a point");
    // Lets go of the old speed cell while _data still names it. Zeroing the record first would
    // lose that pointer and leave the old cell writing into this row.
    SetStats(nullptr);
    _data = FighterModel{};
    _data.Owner = owner;
    // The scale is read here and not again, so SetScale has to come before Initialize: a radius of
    // 0.5 at scale 2 is stored as 1.
    _data.CollisionRadius = _collisionRadius * _scale;
    _data.Amount = amount;
    _data.Target = target;
    _data.Path = FighterPath(path);
    // The heading stays as it was placed.
    _store->Column<FighterColumn::Owner>()[_row] = owner;
    _store->Column<FighterColumn::Position>()[_row] = path.front();
    _store->Column<FighterColumn::PreviousPosition>()[_row] = path.front();
    _store->Column<FighterColumn::Radius>()[_row] = _data.CollisionRadius;
    _store->Column<FighterColumn::Amount>()[_row] = amount;
    SetStats(speedStat);
    WriteWaypoint();
    // Raised last, so listeners find the record and the row complete.
    AmountChanged.Invoke(*this, amount, 0);
}

glm::vec2 Fighter::Position2D() const {
    return _store->Column<FighterColumn::Position>()[_row];
}

float Fighter::RotationZ() const {
    return _store->Column<FighterColumn::Rotation>()[_row];
}

glm::vec2 Fighter::Waypoint() const {
    const int index = _data.CurrentPathPointIndex;
    // With a path of 3 points, index 3 means all are passed and the current position is returned,
    // which leaves the fighter nowhere to go.
    if (index < 0 || index >= _data.Path.Count()) {
        return Position2D();
    }
    return _data.Path.Points()[static_cast<std::size_t>(index)];
}

// Copies the listed columns and leaves the source row as it was. TheFighter is not among them
// because the target row's pointer is set by its owner; a new column of fighter state must be
// added here or it is lost on every attach and detach.
void Fighter::MoveState(const FighterStore& from, std::size_t fromRow, FighterStore& to, std::size_t toRow) {
    to.Column<FighterColumn::Owner>()[toRow] = from.Column<FighterColumn::Owner>()[fromRow];
    to.Column<FighterColumn::Position>()[toRow] = from.Column<FighterColumn::Position>()[fromRow];
    to.Column<FighterColumn::Rotation>()[toRow] = from.Column<FighterColumn::Rotation>()[fromRow];
    to.Column<FighterColumn::PreviousPosition>()[toRow] = from.Column<FighterColumn::PreviousPosition>()[fromRow];
    to.Column<FighterColumn::PreviousRotation>()[toRow] = from.Column<FighterColumn::PreviousRotation>()[fromRow];
    to.Column<FighterColumn::Destination>()[toRow] = from.Column<FighterColumn::Destination>()[fromRow];
    to.Column<FighterColumn::Speed>()[toRow] = from.Column<FighterColumn::Speed>()[fromRow];
    to.Column<FighterColumn::Radius>()[toRow] = from.Column<FighterColumn::Radius>()[fromRow];
    to.Column<FighterColumn::Amount>()[toRow] = from.Column<FighterColumn::Amount>()[fromRow];
}

void Fighter::AttachToRow(FighterStore& store, std::size_t row) {
    // Detaching first brings the latest state home, which is where the copy below takes it from.
    if (IsAttached()) {
        DetachFromRow();
    }
    MoveState(*_home, _homeRow, store, row);
    _store = &store;
    _row = row;
    store.Column<FighterColumn::TheFighter>()[row] = this;
    // Needs _store switched already, since it follows the cell only when attached. It also
    // refreshes the speed, which may have changed while the fighter was out of play.
    FollowSpeed();
    WriteWaypoint();
}

void Fighter::DetachFromRow() {
    if (!IsAttached()) {
        return;
    }
    // Copied before _store and _row are switched. The row left behind is not removed and still
    // names this fighter.
    MoveState(*_store, _row, *_home, _homeRow);
    UnfollowSpeed();
    _store = _home;
    _row = _homeRow;
}

void Fighter::SetStats(CachedStat* speedStat) {
    if (IsAttached()) {
        UnfollowSpeed();
    }
    _data.SpeedStat = speedStat;
    FollowSpeed();
}

void Fighter::FollowSpeed() {
    // Written at once because a follower hears only of later changes. Without a cell the speed is
    // 0.
    _store->Column<FighterColumn::Speed>()[_row] = _data.SpeedStat ? _data.SpeedStat->Value() : 0.0f;
    // Out of play the value is only kept; in play the column follows the cell.
    if (!IsAttached()) {
        return;
    }
    // Makes a repeated call harmless: a fighter already linked to its cell is not linked twice.
    if (!_data.SpeedStat || _speedSubscription != 0 || _data.SpeedStat->IsFollowedBy(this)) {
        return;
    }
    // The column keeps the cell's value for the jobs. A cell of the fighter's own has it as its
    // direct follower; a cell shared with another fighter gets a listener.
    if (!_data.SpeedStat->SetFollower(&Fighter::WriteSpeed, this)) {
        // The row is looked up when the value arrives, so MoveToRow needs no new subscription.
        _speedSubscription = _data.SpeedStat->ValueUpdated.Subscribe(
            [this](float value) { _store->Column<FighterColumn::Speed>()[_row] = value; });
    }
}

// Undoes both kinds of link without asking which was in use. It works through _data.SpeedStat, so
// it must run before that pointer is replaced or zeroed, and while the cell still exists.
void Fighter::UnfollowSpeed() {
    if (_data.SpeedStat) {
        _data.SpeedStat->ClearFollower(this);
        _data.SpeedStat->ValueUpdated.Unsubscribe(_speedSubscription);
    }
    _speedSubscription = 0;
}

void Fighter::WriteSpeed(void* fighter, float value) {
    const Fighter& self = *static_cast<const Fighter*>(fighter);
    self._store->Column<FighterColumn::Speed>()[self._row] = value;
}

// The Destination column is a copy of Waypoint(), so it must be rewritten after each change of
// path or index, and after a placement too.
void Fighter::WriteWaypoint() {
    _store->Column<FighterColumn::Destination>()[_row] = Waypoint();
}

void Fighter::SetCurrentPathPointIndex(int index) {
    _data.CurrentPathPointIndex = index;
    WriteWaypoint();
}

void Fighter::ShiftPath(glm::vec2 offset) {
    _data.Path.ShiftInnerPoints(offset);
    WriteWaypoint();
}

void Fighter::Activate() {
    _data.IsActive = true;
    _data.IsDied = false;
}

void Fighter::SetPositionAndRotation(glm::vec2 position, float rotationZ) {
    _store->Column<FighterColumn::Position>()[_row] = position;
    _store->Column<FighterColumn::Rotation>()[_row] = rotationZ;
    // Placed, not moved: nothing to blend from.
    _store->Column<FighterColumn::PreviousPosition>()[_row] = position;
    _store->Column<FighterColumn::PreviousRotation>()[_row] = rotationZ;
    // Past the last point the waypoint is where the fighter stands.
    WriteWaypoint();
}

// On a path of 3 points, going from index 1 to 2 returns false and from 2 to 3 returns true; the
// destination then becomes the fighter's own position.
bool Fighter::MarkAsReachedDestination() {
    ++_data.CurrentPathPointIndex;
    WriteWaypoint();
    return _data.CurrentPathPointIndex >= _data.Path.Count();
}

// The amount is kept in the record and the row, and both are set before the event. An amount of 0
// is stored like any other; it does not kill the fighter here.
void Fighter::SetAmount(int amount) {
    const int previous = _data.Amount;
    _data.Amount = amount;
    _store->Column<FighterColumn::Amount>()[_row] = amount;
    AmountChanged.Invoke(*this, amount, previous);
}

void Fighter::Die(app::PlayerType killerOwner) {
    if (!_data.IsActive || _data.IsDied) {
        return;
    }
    // The flags change before the event, so a listener that calls Die again is turned away.
    // Returning the fighter to its pool is left to others.
    _data.IsActive = false;
    _data.IsDied = true;
    Died.Invoke(*this, killerOwner);
}

void Fighter::RecordOverlay(int overlay, bool isActive) {
    if (_stepEvents) {
        RecordFighter(*_stepEvents, EBattleStepEvent::FighterOverlay, *this, overlay, isActive);
    }
}

void Fighter::SetBerserkerEffectActive(bool isActive) {
    RecordOverlay(static_cast<int>(EFighterOverlay::Berserker), isActive);
}

void Fighter::SetCarnageEffectActive(bool isActive) {
    RecordOverlay(static_cast<int>(EFighterOverlay::Carnage), isActive);
}

void Fighter::SetSpeedUpEffectActive(bool isActive) {
    RecordOverlay(static_cast<int>(EFighterOverlay::SpeedUp), isActive);
}

void Fighter::SetFreezeEffectActive(bool isActive) {
    RecordOverlay(static_cast<int>(EFighterOverlay::Freeze), isActive);
}

void Fighter::MarkDuplicated(glm::vec2 offset, bool isDuplicate) {
    if (_stepEvents) {
        // The offset travels in the record's position argument.
        RecordFighter(*_stepEvents, EBattleStepEvent::FighterDuplicated, *this, 0, isDuplicate, offset);
    }
}

void Fighter::SetVisibleByModifier(bool isVisible, float fadeDuration) {
    if (isVisible == _isVisibleByModifier) {
        return;
    }
    // The flag is kept even when no step events are recorded.
    _isVisibleByModifier = isVisible;
    if (_stepEvents) {
        // The fade duration travels in the record's scale argument; the position is unused.
        RecordFighter(*_stepEvents, EBattleStepEvent::FighterVisibility, *this, 0, isVisible, {0.0f, 0.0f},
                      fadeDuration);
    }
}

void Fighter::OnTakenFromPool() {
    ++_life;
    _isVisibleByModifier = true;
    // Despawned and AmountChanged are not cleared, so their listeners stay from one life to the
    // next.
    Cleared.Clear();
    Died.Clear();
    DetachFromRow();
    _data = FighterModel{};
    ResetHome();
}

void Fighter::OnReturnedToPool() {
    // Detaching first lets the listeners below still read the last position, now from the home
    // row, and the old owner and amount from the record, which is zeroed only after them.
    DetachFromRow();
    Despawned.Invoke(*this);
    Cleared.Invoke(*this);
    _data = FighterModel{};
    ResetHome();
}

// Must follow a detach, which would overwrite these cells. The heading matters most: Initialize
// leaves it alone, so a former life's heading would otherwise carry over.
void Fighter::ResetHome() {
    _home->Column<FighterColumn::Position>()[_homeRow] = {0.0f, 0.0f};
    _home->Column<FighterColumn::Rotation>()[_homeRow] = 0.0f;
    _home->Column<FighterColumn::PreviousPosition>()[_homeRow] = {0.0f, 0.0f};
    _home->Column<FighterColumn::PreviousRotation>()[_homeRow] = 0.0f;
}

void RecordFighter(BattleStepEvents& events, EBattleStepEvent kind, const Fighter& fighter, int effect,
                   bool isOn, glm::vec2 position, float scale) {
    // Slot and life together keep a reused object apart: slot 5 in life 2 is not slot 5 in life 3.
    events.RecordFighter(kind, fighter.PoolIndex(), fighter.Life(), fighter.Owner(), effect, isOn, position,
                         scale);
}

void RecordFighterBurst(BattleStepEvents& events, const Fighter& fighter, int effect) {
    RecordFighter(events, EBattleStepEvent::FighterBurst, fighter, effect, false, fighter.Position2D(),
                  fighter.Scale());
}

}  // namespace brevok::Gameplays
