// Moves the drone between its waypoints in a random order (every waypoint once before any again),
// starting at its start position: a straight leg at the move speed, the stop animation starting the
// stop time before arrival, a pause at each waypoint, and a facing that turns toward the side of
// the next waypoint. Runs until the token given to Show is canceled or the drone is destroyed.
// Template fields: drone (the moving part), facing (its art, turned by its horizontal scale),
// startPosition, waypoints, moveSpeed, delayBetweenPoints, changeDirectionSpeed,
// timeToStartStopMovement.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Clock;
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::RoamingBonus::UI {

class UIRoamingBonusDroneController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens, platform::Clock& clock);

    void Show(platform::CancellationToken token);
    // Seconds a leg takes at the move speed.
    [[nodiscard]] float GetDurationFromDistance(glm::vec2 from, glm::vec2 to) const;
    // 0 faces left, 1 right; the art's horizontal scale follows it.
    [[nodiscard]] float Direction() const { return _direction; }
    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    // The waypoints still to visit in this round, next first.
    [[nodiscard]] std::size_t PointsLeft() const { return _points.size(); }

protected:
    void OnDestroy() override;

private:
    platform::Task<void> StartInfinityMovementAsync(platform::CancellationToken token);
    platform::Task<void> MoveToNextPointAsync(glm::vec2 target, float duration,
                                              platform::CancellationToken token);
    platform::Task<void> TrackDirectionAsync(glm::vec2 target, platform::CancellationToken token);
    void RefillRandomizedPoints();
    void ApplyDirection();

    platform::Ref<platform::RectTransform> _drone;
    platform::Ref<platform::RectTransform> _facing;
    platform::Ref<platform::RectTransform> _startPosition;
    std::vector<platform::Ref<platform::RectTransform>> _waypoints;
    float _moveSpeed = 300.0f;
    float _delayBetweenPoints = 0.3f;
    float _changeDirectionSpeed = 4.0f;
    float _timeToStartStopMovement = 0.2f;

    platform::TweenManager* _tweens = nullptr;
    platform::Clock* _clock = nullptr;
    std::unique_ptr<platform::CancellationTokenSource> _cts;
    std::vector<platform::Ref<platform::RectTransform>> _points;
    float _direction = 0.0f;
    bool _isMoving = false;
};

}  // namespace brevok::RoamingBonus::UI
