/*
 * Flies the drone in a loop of timed legs. Show puts the drone at its start and launches the loop
 * without waiting for it, on a token that both the caller and OnDestroy can cancel. Each leg
 * starts two helpers side by side, one tweening the position and one turning the art, while the
 * loop only keeps time and cancels both when the leg is over. The helpers report nothing back, so
 * the loop's delays must add up to the tween's duration.
 */
#include "daily/roaming_bonus/ui/UIRoamingBonusDroneController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "app/random/RandomExtensions.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Clock.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace brevok::RoamingBonus::UI {

void UIRoamingBonusDroneController::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIRoamingBonusDroneController>(registry, "UIRoamingBonusDroneController")
        .Field("drone", &UIRoamingBonusDroneController::_drone)
        .Field("facing", &UIRoamingBonusDroneController::_facing)
        .Field("startPosition", &UIRoamingBonusDroneController::_startPosition)
        .Field("waypoints", &UIRoamingBonusDroneController::_waypoints)
        .Field("moveSpeed", &UIRoamingBonusDroneController::_moveSpeed)
        .Field("delayBetweenPoints", &UIRoamingBonusDroneController::_delayBetweenPoints)
        .Field("changeDirectionSpeed", &UIRoamingBonusDroneController::_changeDirectionSpeed)
        .Field("timeToStartStopMovement", &UIRoamingBonusDroneController::_timeToStartStopMovement);
}

void UIRoamingBonusDroneController::Construct(platform::TweenManager& tweens, platform::Clock& clock) {
    _tweens = &tweens;
    _clock = &clock;
}

void UIRoamingBonusDroneController::OnDestroy() {
    if (_cts) {
        _cts->Cancel();
    }
}

void UIRoamingBonusDroneController::Show(platform::CancellationToken token) {
    _cts = std::make_unique<platform::CancellationTokenSource>(
        platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    // Filled before the empty check below; without waypoints the drone is still put at its start.
    // That placement must come before the loop, which measures the first leg from the drone's
    // current position.
    RefillRandomizedPoints();
    platform::RectTransform* drone = _drone.Get();
    platform::RectTransform* start = _startPosition.Get();
    if (drone != nullptr && start != nullptr) {
        drone->SetAnchoredPosition(start->AnchoredPosition());
    }
    if (drone == nullptr || _tweens == nullptr || _points.empty()) {
        return;
    }
    StartInfinityMovementAsync(_cts->Token()).Forget();
}

// At a speed of 300 a leg of 600 units takes 2 seconds; a speed of zero or less gives 0 instead of
// dividing.
float UIRoamingBonusDroneController::GetDurationFromDistance(glm::vec2 from, glm::vec2 to) const {
    return _moveSpeed > 0.0f ? glm::distance(from, to) / _moveSpeed : 0.0f;
}

// Null waypoints are dropped because the loop dereferences the front point unchecked. A new round
// may begin with the waypoint just reached: that leg has length 0 and lasts only the stop time.
void UIRoamingBonusDroneController::RefillRandomizedPoints() {
    _points = app::RandomExtensions::Shuffle(_waypoints);
    std::erase_if(_points,
                  [](const platform::Ref<platform::RectTransform>& point) { return point.Get() == nullptr; });
}

platform::Task<void> UIRoamingBonusDroneController::StartInfinityMovementAsync(
    platform::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        _isMoving = true;
        platform::CancellationTokenSource leg =
            platform::CancellationTokenSource::CreateLinkedTokenSource({token});
        const glm::vec2 target = _points.front().Get()->AnchoredPosition();
        const float duration = GetDurationFromDistance(_drone.Get()->AnchoredPosition(), target);
        TrackDirectionAsync(target, leg.Token()).Forget();
        MoveToNextPointAsync(target, duration, leg.Token()).Forget();
        // The stop animation starts that long before the drone arrives.
        if (duration - _timeToStartStopMovement > 0.0f) {
            // With a 2 second leg and a stop time of 0.2 this waits 1.8 seconds. A leg of 0.1
            // seconds skips it and still takes the full 0.2 below.
            co_await platform::Delay(duration - _timeToStartStopMovement, platform::DelayType::Scaled,
                                     leg.Token());
        }
        _isMoving = false;
        co_await platform::Delay(_timeToStartStopMovement, platform::DelayType::Scaled, leg.Token());
        // Ends the turning too, so the facing holds still during the pause.
        leg.Cancel();
        _points.erase(_points.begin());
        if (_points.empty()) {
            RefillRandomizedPoints();
        }
        if (_points.empty()) {
            co_return;
        }
        // The leg's token is already canceled here, so the pause waits on the outer one.
        co_await platform::Delay(_delayBetweenPoints, platform::DelayType::Scaled, token);
    }
}

platform::Task<void> UIRoamingBonusDroneController::MoveToNextPointAsync(glm::vec2 target, float duration,
                                                                         platform::CancellationToken token) {
    platform::Tween move = platform::UiTween::AnchorPos(*_tweens, *_drone.Get(), target, duration)
                               .SetEase(platform::Ease::Linear);
    platform::CancellationRegistration stop = token.Register([move]() mutable { move.Kill(); });
    co_await platform::Delay(duration, platform::DelayType::Scaled, token);
}

platform::Task<void> UIRoamingBonusDroneController::TrackDirectionAsync(glm::vec2 target,
                                                                        platform::CancellationToken token) {
    // Chosen once per leg; a target straight above or below counts as left.
    const float wanted = target.x > _drone.Get()->AnchoredPosition().x ? 1.0f : 0.0f;
    while (true) {
        co_await platform::NextFrame(token);
        // Each frame closes a share of the remaining gap: 0.016 seconds at speed 4 gives 0.064, so
        // 0 moves to 0.064, then to about 0.124. The clamp stops a long frame from overshooting
        // the wanted side.
        const float step = std::clamp(_clock->DeltaTime() * _changeDirectionSpeed, 0.0f, 1.0f);
        _direction += (wanted - _direction) * step;
        ApplyDirection();
    }
}

// Maps 0..1 to a horizontal scale of -1..1: 0 mirrors the art, 0.5 gives it no width, 1 shows it
// unmirrored.
void UIRoamingBonusDroneController::ApplyDirection() {
    if (platform::RectTransform* facing = _facing.Get()) {
        platform::Transform& transform = facing->GetGameObject().GetTransform();
        // Only the art turns, so the tappable body keeps its size.
        transform.SetLocalScale({2.0f * _direction - 1.0f, transform.LocalScale().y});
    }
}

}  // namespace brevok::RoamingBonus::UI
