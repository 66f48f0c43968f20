/*
 * Records gather in a pending buffer until Dispatch swaps it with a second one and passes that to
 * the listeners as a span.
 */
#include "battle/data/BattleStepEvents.h"

#include <utility>

namespace brevok::Gameplays {

BattleStepEvents::BattleStepEvents() { Reserve(DefaultCapacity); }

void BattleStepEvents::Reserve(std::size_t records) {
    // Both get the room, because each swap turns the other one into the recording buffer.
    _pending.reserve(records);
    _handing.reserve(records);
}

void BattleStepEvents::RecordBuilding(EBattleStepEvent kind, Building& building, int effect, bool isOn) {
    BattleStepEvent event;
    event.Kind = kind;
    event.TheBuilding = &building;
    event.Effect = effect;
    event.IsOn = isOn;
    Record(event);
}

void BattleStepEvents::RecordFighter(EBattleStepEvent kind, int fighterSlot, std::uint32_t fighterLife,
                                     app::PlayerType owner, int effect, bool isOn, glm::vec2 position,
                                     float scale) {
    BattleStepEvent event;
    event.Kind = kind;
    event.FighterSlot = fighterSlot;
    event.FighterLife = fighterLife;
    event.Owner = owner;
    event.Effect = effect;
    event.Position = position;
    event.Scale = scale;
    event.IsOn = isOn;
    Record(event);
}

void BattleStepEvents::Dispatch() {
    // A nested call would swap the buffers under the span that listeners are still reading, so the
    // flag turns it away.
    if (_pending.empty() || _dispatching) {
        return;
    }
    // Swapped, not copied: both buffers keep their room, and what a listener records lands in the
    // fresh pending buffer.
    std::swap(_pending, _handing);
    _dispatching = true;
    Handed.Invoke(std::span<const BattleStepEvent>(_handing));
    _dispatching = false;
    // Emptied only after the listeners return, since their span points into this buffer.
    _handing.clear();
}

}  // namespace brevok::Gameplays
