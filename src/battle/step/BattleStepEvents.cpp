/*
 * Collects building and fighter events and hands them to the listeners of Handed in one batch. The
 * Record methods describe each event as it happens; Dispatch swaps the pending buffer with the
 * handing one and raises the batch, and a level unload dispatches whatever is left. Initialize
 * connects that unload hook and Dispose must undo it, since the subscription captures this object.
 */
#include "battle/step/BattleStepEvents.h"

#include <string>
#include <utility>

#include "battle/fighters/Fighter.h"
#include "battle/levels/ILevelController.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {

BattleStepEvents::BattleStepEvents(platform::di::Container* container) : _container(container) {
    Reserve(DefaultCapacity);
}

void BattleStepEvents::Initialize() {
    _levelController = _container ? _container->TryResolve<ILevelController>() : nullptr;
    if (_levelController) {
        _unloadedSubscription =
            _levelController->LevelUnloaded.Subscribe([this](const std::string&, LevelInfo&) { Dispatch(); });
    }
}

void BattleStepEvents::Dispose() {
    if (_levelController) {
        _levelController->LevelUnloaded.Unsubscribe(_unloadedSubscription);
    }
    _unloadedSubscription = 0;
    _levelController = nullptr;
    // Records not yet dispatched are dropped, not handed over.
    _pending.clear();
}

// Both buffers need the same room because they trade places at each Dispatch.
void BattleStepEvents::Reserve(std::size_t records) {
    _pending.reserve(records);
    _handing.reserve(records);
}

void BattleStepEvents::RecordBuilding(EBattleStepEvent kind, Building& building, int effect, bool isOn) {
    BattleStepEvent event;
    event.Kind = kind;
    // Only the pointer is kept, so the building must outlive the dispatch; a fighter is recorded
    // by slot, life and copied values instead.
    event.TheBuilding = &building;
    event.Effect = effect;
    event.IsOn = isOn;
    Record(event);
}

void BattleStepEvents::RecordFighterBurst(const Fighter& fighter, int effect) {
    RecordFighter(EBattleStepEvent::FighterBurst, fighter, effect, false, fighter.Position2D(),
                  fighter.Scale());
}

void BattleStepEvents::RecordFighter(EBattleStepEvent kind, const Fighter& fighter, int effect, bool isOn,
                                     glm::vec2 position, float scale) {
    BattleStepEvent event;
    event.Kind = kind;
    event.FighterSlot = fighter.PoolIndex();
    event.FighterLife = fighter.Life();
    event.Owner = fighter.Owner();
    event.Effect = effect;
    event.Position = position;
    event.Scale = scale;
    event.IsOn = isOn;
    Record(event);
}

void BattleStepEvents::Dispatch() {
    // A Dispatch called by a listener returns here, as a second swap would change the batch while
    // it is being handed out; new records wait for the next call.
    if (_pending.empty() || _dispatching) {
        return;
    }
    // Swapped, not copied: both buffers keep their room, and what a listener records lands in the
    // fresh pending buffer.
    std::swap(_pending, _handing);
    _dispatching = true;
    Handed.Invoke(std::span<const BattleStepEvent>(_handing));
    _dispatching = false;
    _handing.clear();
}

}  // namespace brevok::Gameplays
