// Follows the battle's records of one building effect (its start and stop records), handed out
// or still pending, so a test can ask whether a building shows the effect now.
#pragma once

#include <span>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/buildings/EBuildingEffectType.h"
#include "battle/data/BattleStepEvents.h"

namespace abilities_testing {

class BuildingEffectLooks {
public:
    // The events must outlive this object; records made before it are not seen.
    BuildingEffectLooks(brevok::Gameplays::BattleStepEvents& events,
                        brevok::Gameplays::EBuildingEffectType effect)
        : _events(events), _effect(static_cast<int>(effect)) {
        _subscription =
            _events.Handed.Subscribe([this](std::span<const brevok::Gameplays::BattleStepEvent> handed) {
                _records.insert(_records.end(), handed.begin(), handed.end());
            });
    }
    ~BuildingEffectLooks() { _events.Handed.Unsubscribe(_subscription); }
    BuildingEffectLooks(const BuildingEffectLooks&) = delete;
    BuildingEffectLooks& operator=(const BuildingEffectLooks&) = delete;

    // The effect's last record for the building switched it on.
    [[nodiscard]] bool Shown(const brevok::Gameplays::Building& building) const {
        bool shown = false;
        const auto follow = [&](const brevok::Gameplays::BattleStepEvent& event) {
            using brevok::Gameplays::EBattleStepEvent;
            if (event.TheBuilding == &building && event.Effect == _effect &&
                (event.Kind == EBattleStepEvent::BuildingEffectStarted ||
                 event.Kind == EBattleStepEvent::BuildingEffectStopped)) {
                shown = event.Kind == EBattleStepEvent::BuildingEffectStarted;
            }
        };
        for (const brevok::Gameplays::BattleStepEvent& event : _records) {
            follow(event);
        }
        for (const brevok::Gameplays::BattleStepEvent& event : _events.Pending()) {
            follow(event);
        }
        return shown;
    }

private:
    brevok::Gameplays::BattleStepEvents& _events;
    int _effect;
    platform::SubscriptionId _subscription = 0;
    std::vector<brevok::Gameplays::BattleStepEvent> _records;
};

}  // namespace abilities_testing
