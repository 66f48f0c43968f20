// A circle of a stage that changes the speed of every fighter inside it. The view carries the zone
// (worked out once, when the view is made) and the zone's config; it draws a soft disc with a rim and
// chevrons pointing down (slower) or up (faster) under the buildings while its visual state is on.
// The visual state is separate from the view's own active flag: a zone of another stage keeps
// counting as placed there but is not drawn. Main thread only.
#pragma once

#include <glm/vec2.hpp>

#include "battle_rules/mechanics/common/ActiveZoneView.h"
#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/common/MechanicView.h"

namespace brevok::Gameplays::BattleMechanics {

class MovementSpeedZoneView final : public MechanicView {
public:
    // config carries the zone's own percentage; radius is the template's; worldScale is the x scale
    // of the object the zone sits on (a stage's zones sit unscaled).
    MovementSpeedZoneView(MovementSpeedZoneConfig config, MechanicViewContext& context, glm::vec2 position,
                          float radius, float worldScale = 1.0f);

    // Draws nothing while the visual state is off.
    void Draw(const MechanicsCanvas& canvas) const override;

    // Shows or hides the zone's visual; the zone itself stays.
    void SetVisualState(bool isVisible) { _isVisualOn = isVisible; }
    [[nodiscard]] bool IsVisualOn() const { return _isVisualOn; }

    [[nodiscard]] const MovementSpeedZoneConfig& ZoneConfig() const { return _config; }
    [[nodiscard]] const ActiveZoneData& ZoneData() const { return _zoneView.ZoneData(); }
    // The speed factor the zone applies: 1 + percentage / 100.
    [[nodiscard]] float SpeedFactor() const { return 1.0f + _config.ImpactPercentage / 100.0f; }

private:
    MovementSpeedZoneConfig _config;
    ActiveZoneView _zoneView;
    bool _isVisualOn = true;
};

}  // namespace brevok::Gameplays::BattleMechanics
