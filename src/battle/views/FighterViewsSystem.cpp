/*
 * Ties the spawner's pool slots to views and routes recorded looks to the right one. A spawn
 * stamps the slot in _lives with the fighter's life, and a despawn sets it back to 0. Both ViewOf
 * lookups compare that stamp, so a record or fighter from an earlier use of a slot finds no view.
 * Overlays, fades and duplication arrive through Play, while SyncPositions moves the views
 * separately from the store's rows.
 */
#include "battle/views/FighterViewsSystem.h"

#include <algorithm>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/views/FighterView.h"
#include "battle/views/LinearColor.h"

namespace brevok::Gameplays {

// The palette holds a byte colour, so it is converted to the four floats the view works in.
void FighterSkinSetter::SetSkin(FighterView& view, app::PlayerType owner) {
    view.SetSkin(ToLinear(_skinsManager.GetColorDataByPlayer(owner).ColorPalette.Base.Color));
}

FighterViewsSystem::FighterViewsSystem(FightersSpawner& spawner, FighterSkinSetter& skinSetter,
                                       platform::TweenManager& tweens, BattleStepEvents* stepEvents)
    : _spawner(spawner), _skinSetter(skinSetter), _tweens(tweens), _stepEvents(stepEvents) {
    // Subscribed at construction, before the stack look service (which depends on this), so a
    // fighter has its view and colour before its stack look is applied.
    _spawnedSubscription = _spawner.Spawned.Subscribe([this](const FighterSpawnInfo& info) {
        // TheFighter is dereferenced unchecked here, so a spawn must carry a fighter; the despawn
        // handler below accepts null.
        Fighter& fighter = *info.TheFighter;
        FighterView& view = ViewAt(fighter.PoolIndex());
        // A new life: the overlays of the last one are gone and the fighter is shown.
        view.ResetSkillEffects();
        view.SetVisibleByModifier(true, 0.0f);
        view.Disable();
        // From this stamp on ViewOf finds the view. If slot 3 is reused and goes from life 6 to
        // life 7, records still holding life 6 no longer match and are skipped.
        _lives[static_cast<std::size_t>(fighter.PoolIndex())] = fighter.Life();
        view.SetPositionAndRotation(fighter.Position2D(), fighter.RotationZ());
        _skinSetter.SetSkin(view, fighter.Owner());
    });
    _despawnedSubscription = _spawner.Despawned.Subscribe([this](const FighterSpawnInfo& info) {
        if (Fighter* fighter = info.TheFighter) {
            // Looked up by life, not by slot alone, so a second despawn of the same fighter finds
            // 0 and does nothing.
            if (FighterView* view = ViewOf(*fighter)) {
                view->Disable();
                view->ResetSkillEffects();
                _lives[static_cast<std::size_t>(fighter->PoolIndex())] = 0;
            }
        }
    });
    // A view per pooled fighter, made when the level fills the pool rather than at a first spawn.
    _reservedSubscription = _spawner.PoolReserved.Subscribe([this](std::size_t fighters) { Reserve(fighters); });
    if (_stepEvents) {
        _handedSubscription =
            _stepEvents->Handed.Subscribe([this](std::span<const BattleStepEvent> events) { Play(events); });
    }
}

// The destructor unsubscribes too, so the spawner and any step events must still exist when it
// runs.
FighterViewsSystem::~FighterViewsSystem() {
    Dispose();
}

// The handlers capture this, so they must be gone before the object is. After an explicit call the
// destructor comes here again, with the ids already 0.
void FighterViewsSystem::Dispose() {
    _spawner.Spawned.Unsubscribe(_spawnedSubscription);
    _spawner.Despawned.Unsubscribe(_despawnedSubscription);
    _spawner.PoolReserved.Unsubscribe(_reservedSubscription);
    if (_stepEvents) {
        _stepEvents->Handed.Unsubscribe(_handedSubscription);
    }
    _spawnedSubscription = _despawnedSubscription = _handedSubscription = _reservedSubscription = 0;
}

// Only ever grows: a count at or below the present one adds nothing. Both vectors are extended
// together, because one slot index reads both, and a new slot starts at life 0, which means no
// fighter.
void FighterViewsSystem::Reserve(std::size_t fighters) {
    _views.reserve(fighters);
    _lives.reserve(fighters);
    while (_views.size() < fighters) {
        _views.push_back(std::make_unique<FighterView>(_tweens));
        _lives.push_back(0);
    }
}

// Needs an index of 0 or more. With 8 views, index 8 reserves max(9, 16) = 16 places and then
// makes just the ninth view. The returned reference survives later growth, since the vector moves
// the pointers and not the views.
FighterView& FighterViewsSystem::ViewAt(int poolIndex) {
    const auto index = static_cast<std::size_t>(poolIndex);
    if (index >= _views.size()) {
        // Doubling: a pool that grows one fighter at a time must not move every view each time.
        _views.reserve(std::max(index + 1, _views.size() * 2));
        _lives.reserve(_views.capacity());
        Reserve(index + 1);
    }
    return *_views[index];
}

FighterView* FighterViewsSystem::ViewOf(const Fighter& fighter) const {
    const int index = fighter.PoolIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= _views.size()) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(index);
    // Life 0 is ruled out on its own, so a fighter whose life is 0 cannot match an empty slot.
    return _lives[slot] != 0 && _lives[slot] == fighter.Life() ? _views[slot].get() : nullptr;
}

FighterView* FighterViewsSystem::ViewOf(const BattleStepEvent& event) const {
    if (event.FighterSlot < 0 || static_cast<std::size_t>(event.FighterSlot) >= _views.size()) {
        return nullptr;
    }
    const auto slot = static_cast<std::size_t>(event.FighterSlot);
    return _lives[slot] != 0 && _lives[slot] == event.FighterLife ? _views[slot].get() : nullptr;
}

// Records are applied in the order given, so a later one for the same fighter has the last word.
// Other kinds are dropped before the slot lookup.
void FighterViewsSystem::Play(std::span<const BattleStepEvent> events) {
    for (const BattleStepEvent& event : events) {
        if (event.Kind != EBattleStepEvent::FighterOverlay &&
            event.Kind != EBattleStepEvent::FighterVisibility &&
            event.Kind != EBattleStepEvent::FighterDuplicated) {
            continue;
        }
        FighterView* view = ViewOf(event);
        if (!view) {
            continue;
        }
        if (event.Kind == EBattleStepEvent::FighterVisibility) {
            // For a visibility record Scale carries the fade duration.
            view->SetVisibleByModifier(event.IsOn, event.Scale);
        } else if (event.Kind == EBattleStepEvent::FighterDuplicated) {
            // Here Position is the slide offset, not a place on the map, and IsOn tells the
            // duplicate from the copied fighter.
            view->PlayDuplicationAnimations(event.Position, event.IsOn);
        } else {
            // Effect is a plain value whose meaning depends on the record's kind. One outside the
            // four overlays changes nothing.
            switch (static_cast<EFighterOverlay>(event.Effect)) {
                case EFighterOverlay::Berserker:
                    view->SetBerserkerActive(event.IsOn);
                    break;
                case EFighterOverlay::Carnage:
                    view->SetCarnageActive(event.IsOn);
                    break;
                case EFighterOverlay::SpeedUp:
                    view->SetSpeedUpActive(event.IsOn);
                    break;
                case EFighterOverlay::Freeze:
                    view->SetFreezeActive(event.IsOn);
                    break;
            }
        }
    }
}

// The columns are indexed by store row, which need not equal the pool slot, so each row goes
// through its fighter to reach the view. Blend is not clamped: from 2 to 4, a blend of 0.25 shows
// 2.5, and one above 1 would run past the last step.
void FighterViewsSystem::SyncPositions(float blend) {
    const FighterStore& store = _spawner.Store();
    const auto fighters = store.Column<FighterColumn::TheFighter>();
    const auto positions = store.Column<FighterColumn::Position>();
    const auto rotations = store.Column<FighterColumn::Rotation>();
    const auto previousPositions = store.Column<FighterColumn::PreviousPosition>();
    const auto previousRotations = store.Column<FighterColumn::PreviousRotation>();
    for (std::size_t row = 0; row < store.Size(); ++row) {
        if (FighterView* view = fighters[row] ? ViewOf(*fighters[row]) : nullptr) {
            // A step turns a heading by less than a half turn and never wraps it, so the plain
            // difference is the turn made.
            view->SetPositionAndRotation(
                previousPositions[row] + (positions[row] - previousPositions[row]) * blend,
                previousRotations[row] + (rotations[row] - previousRotations[row]) * blend);
        }
    }
}

}  // namespace brevok::Gameplays
