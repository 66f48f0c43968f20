// What the battle leaves for people to see, hear and feel: a building shaken or highlighted, a
// skill effect started or stopped, a growth marker's state, a fighter's burst or overlay, the
// capture sound, a light haptic tick. The simulation records them as it runs and calls no view,
// sound or haptic itself; once a frame, after the frame's fixed steps and its update, the records
// are handed out in the order they were made to the presentation's listeners (building views,
// fighter views and effects, audio, haptics). Listeners that change battle state stay on the
// synchronous buses. The buffer is reserved when the battle is built, so recording allocates
// nothing in steady play; the building views hand out what is pending before a level unloads, so no
// record outlives its building. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class Building;

enum class EBattleStepEvent : std::uint8_t {
    // A building's look; TheBuilding is set.
    BuildingVisible,           // IsOn: pops in, else vanishes
    BuildingSelectionShown,    // the source highlight
    BuildingAimShown,          // the target highlight; IsOn: in the allied colour
    BuildingHighlightsHidden,  // both highlights fade out
    BuildingShaken,            // an enemy attack
    BuildingMiniShake,         // IsOn
    BuildingBoostBump,         // IsOn: the production boost's looping bump
    BuildingEffectStarted,     // Effect: the EBuildingEffectType of a duration effect
    BuildingEffectStopped,     // Effect: as above
    BuildingOneShotEffect,     // Effect: as above
    // The growth marker: Owner, Position (base, current spawn speed), IsActive, IsOn (can spawn).
    PopulationStatus,
    // A fighter's look; FighterSlot and FighterLife name the fighter's life.
    FighterBurst,       // Effect: the EFighterFXEffect; Owner, Position and Scale where it plays
    FighterOverlay,     // Effect: the EFighterOverlay; IsOn
    FighterVisibility,  // IsOn: shown; Scale: the fade in seconds
    FighterDuplicated,  // IsOn: the duplicate (else the fighter copied); Position: the slide offset
    // Feedback beyond the map.
    CaptureSound,  // the "capture" sound at full volume
    LightImpact,   // a light impact (the vibration service keeps its own cooldown)
};

// A fighter's skill overlays, the Effect of a FighterOverlay record.
enum class EFighterOverlay : std::uint8_t { Berserker, Carnage, SpeedUp, Freeze };

// One record; which fields mean something depends on the kind (above).
struct BattleStepEvent {
    EBattleStepEvent Kind = EBattleStepEvent::BuildingShaken;
    Building* TheBuilding = nullptr;
    // The fighter's slot in the spawner (its lasting key) and the count of its lives in that slot,
    // so a record never reaches the next fighter to use the slot.
    int FighterSlot = -1;
    std::uint32_t FighterLife = 0;
    app::PlayerType Owner = app::PlayerType::Neutral;
    int Effect = 0;
    glm::vec2 Position{0.0f, 0.0f};
    float Scale = 1.0f;
    bool IsOn = false;
    bool IsActive = false;
};

class BattleStepEvents final : public platform::di::ILateTickable, public platform::di::IDisposable {
public:
    static constexpr std::size_t DefaultCapacity = 1024;

    using Inject = platform::di::Inject<>;
    BattleStepEvents();
    BattleStepEvents(const BattleStepEvents&) = delete;
    BattleStepEvents& operator=(const BattleStepEvents&) = delete;

    // The frame's one hand-out, after its fixed steps and its update (the first late hook: bound
    // before the views).
    void LateTick() override { Dispatch(); }
    void Dispose() override { _pending.clear(); }

    // Room for this many records between two hand-outs without allocating.
    void Reserve(std::size_t records);
    // Appends a record; it is handed out at the next Dispatch.
    void Record(const BattleStepEvent& event) { _pending.push_back(event); }
    void RecordBuilding(EBattleStepEvent kind, Building& building, int effect = 0, bool isOn = false);
    // A fighter's record, keyed by its slot and life there (RecordFighter in Fighter.h fills them).
    void RecordFighter(EBattleStepEvent kind, int fighterSlot, std::uint32_t fighterLife,
                       app::PlayerType owner, int effect = 0, bool isOn = false,
                       glm::vec2 position = {0.0f, 0.0f}, float scale = 1.0f);

    // The records made since the last hand-out, oldest first.
    [[nodiscard]] std::span<const BattleStepEvent> Pending() const { return _pending; }
    // Hands the pending records to Handed's listeners and forgets them. Records made by a listener
    // wait for the next hand-out; a call made by a listener does nothing.
    void Dispatch();

    // The records of one hand-out, in the order they were made; valid during the call only.
    platform::Event<std::span<const BattleStepEvent>> Handed;

private:
    std::vector<BattleStepEvent> _pending;
    std::vector<BattleStepEvent> _handing;
    bool _dispatching = false;
};

}  // namespace brevok::Gameplays
