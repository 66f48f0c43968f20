/*
 * Builds the tweens of one ray and keeps the position, angle, scale and colour that they change,
 * for the turret's view to read when it draws. The source colour must be set before TweenShoot,
 * which copies it.
 */
#include "battle_rules/mechanics/turret/TurretRayView.h"

#include <cassert>

#include <glm/geometric.hpp>

#include "battle_rules/mechanics/helpers/TransformsHelper.h"
#include "battle_rules/mechanics/helpers/TweensHelper.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleMechanics {

TurretRayView::TurretRayView(platform::TweenManager& tweens, float startLossyScaleX)
    : _tweens(tweens), _startLossyScaleX(startLossyScaleX) {
    // TweenShoot divides the ray's length by this scale.
    assert(startLossyScaleX > 0.0f && "TurretRayView: the ray's world scale must be above 0");
}

void TurretRayView::TweenShoot(platform::Sequence& sequence, glm::vec2 start, glm::vec2 end,
                               const TurretBuildingConfig& config, Callback onShot, Callback onCompleted) {
    _position = start;
    TransformsHelper::LookAt2D(start, _rotationZ, end);
    const glm::vec4 color = _sourceColor;
    const glm::vec4 clear{color.r, color.g, color.b, 0.0f};
    _isShown = true;
    _localScale = {1.0f, 1.0f, 0.0f};
    _color = clear;

    // From (0, 0) to (3, 4) at world scale 2 the x scale grows to 2.5, which Length turns back
    // into 5.
    const glm::vec3 grown{glm::distance(start, end) / _startLossyScaleX, 1.0f, 1.0f};
    platform::Tween grow =
        _tweens.To([this] { return _localScale; }, [this](glm::vec3 scale) { _localScale = scale; }, grown,
                   config.ShootingRayDuration * config.ShotOffset);
    // With a duration of 0.5 and an offset of 0.8 the shot lands at 0.4, and the ray is hidden at
    // 0.5.
    grow.OnComplete(std::move(onShot));
    platform::Tween fade = TweensHelper::TweenAnimatedColor(_tweens, _color, config.RayColorAnimationCurve,
                                                            clear, color, config.ShootingRayDuration);
    // The tweens and this callback hold this object, so the sequence must be killed before the ray
    // view is destroyed.
    sequence.Join(fade).Join(grow).AppendCallback([this, onCompleted = std::move(onCompleted)] {
        HideRay();
        if (onCompleted) {
            onCompleted();
        }
    });
}

}  // namespace brevok::Gameplays::BattleMechanics
