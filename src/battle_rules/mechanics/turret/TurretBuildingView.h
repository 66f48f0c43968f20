// The turret on a building: its range (a zone on the building, worked out once when the view is
// made), the barrel that turns toward a target and the base that swells while it turns, the ray it
// fires and the shot's sound. A shot passes through the rotation delay and the turn (scaled time:
// they stand still while the time scale is 0), the ray, and the reload (real time: it runs on while
// the battle waits at time scale 0); StopShooting returns the view to idle from any point, also when
// its object is disabled. The callbacks it is handed must stay callable until the shot ends or is
// stopped. Main thread only.
#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "battle_rules/mechanics/common/ActiveZoneView.h"
#include "battle_rules/mechanics/common/MechanicConfigs.h"
#include "battle_rules/mechanics/common/MechanicView.h"
#include "battle_rules/mechanics/turret/TurretRayView.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace brevok::Gameplays {
class Building;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleMechanics {

class TurretBuildingView final : public MechanicView {
public:
    // Where the target is now, in world units.
    using TargetPosition = std::function<glm::vec2()>;
    using Callback = std::function<void()>;

    TurretBuildingView(const TurretBuildingConfig& config, MechanicViewContext& context, Building& building);
    ~TurretBuildingView() override;
    TurretBuildingView(const TurretBuildingView&) = delete;
    TurretBuildingView& operator=(const TurretBuildingView&) = delete;

    // Ends any shot in progress and starts one at target: onShot when the ray reaches it (after the
    // sound), onCompleted when the reload after the ray is over. target is read every frame of the
    // turn and once more when the ray is launched.
    void Shoot(TargetPosition target, Callback onShot, Callback onCompleted);
    // Ends the shot wherever it is, without its callbacks: the turn and the ray or the reload are
    // killed, the base shrinks back and the ray is hidden.
    void StopShooting();

    [[nodiscard]] bool IsShooting() const { return _isShooting; }
    [[nodiscard]] const ActiveZoneData& ZoneData() const { return _zoneView.ZoneData(); }
    [[nodiscard]] const TurretBuildingConfig& TurretConfig() const { return _config; }
    // The barrel's angle in degrees about z.
    [[nodiscard]] float ShootingAngle() const { return _shootingAngle; }
    [[nodiscard]] glm::vec3 BaseScale() const { return _baseScale; }
    // Where a ray starts: the barrel's tip.
    [[nodiscard]] glm::vec2 ShootPoint() const;
    [[nodiscard]] const TurretRayView& Ray() const { return _rayView; }

    void Draw(const MechanicsCanvas& canvas) const override;

protected:
    void OnDisabled() override { StopShooting(); }

private:
    [[nodiscard]] glm::vec2 Position() const;
    void TurnStep(float elapsed);
    void FinishTurn();
    void LaunchRay();
    void OnRayShot();
    void Reload();
    void OnReloaded();

    TurretBuildingConfig _config;
    MechanicViewContext& _context;
    Building& _building;
    ActiveZoneView _zoneView;
    TurretRayView _rayView;
    bool _isShooting = false;
    // The barrel points up until its first shot.
    float _shootingAngle = 90.0f;
    glm::vec3 _baseScale{1.0f};
    platform::Sequence _rotateToTargetRoutine;
    // The ray's sequence or the reload's delay.
    platform::Tween _shootingTween;
    TargetPosition _target;
    Callback _onShot;
    Callback _onCompleted;
    // The turn so far: where the barrel turns from (noted at its first frame) and the seconds done.
    bool _isTurning = false;
    glm::vec2 _turnOrigin{0.0f};
    float _turnElapsed = 0.0f;
};

}  // namespace brevok::Gameplays::BattleMechanics
