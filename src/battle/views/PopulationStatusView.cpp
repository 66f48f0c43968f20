/*
 * Reduces a building's owner, speeds and flags to one marker state and fades the marker in or out
 * to match. UpdateStatus gets the state from NextState, returns if it equals the stored one, and
 * otherwise lets ChangeVisible act before storing it. A single tween drives the alpha.
 */
#include "battle/views/PopulationStatusView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

PopulationStatusView::EAnimationState PopulationStatusView::NextState(app::PlayerType owner, float base,
                                                                      float current, bool isActive,
                                                                      bool canSpawn) {
    if (!isActive || owner == app::PlayerType::Neutral || base == 0.0f) {
        return EAnimationState::DISABLED;
    }
    if (!canSpawn) {
        return EAnimationState::PAUSE;
    }
    // The margin grows with the speeds, with a tiny floor for values near zero: base 2 gives
    // 0.000002, so 2.000001 still counts as DEFAULT.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(base), std::fabs(current)),
                                     8.0f * std::numeric_limits<float>::min());
    if (std::fabs(current - base) < tolerance) {
        return EAnimationState::DEFAULT;
    }
    if (current > base) {
        return EAnimationState::POSITIVE;
    }
    // A NaN speed fails the comparisons above and below, so it ends as DISABLED.
    return current < base ? EAnimationState::NEGATIVE : EAnimationState::DISABLED;
}

void PopulationStatusView::UpdateStatus(app::PlayerType owner, float baseSpawnSpeed, float currentSpawnSpeed,
                                        bool isActive, bool canSpawn) {
    const EAnimationState next = NextState(owner, baseSpawnSpeed, currentSpawnSpeed, isActive, canSpawn);
    if (next == _currentState) {
        return;
    }
    const bool shown = next == EAnimationState::POSITIVE || next == EAnimationState::NEGATIVE ||
                       next == EAnimationState::PAUSE;
    // Going from POSITIVE to NEGATIVE keeps the marker shown, so this call returns early and no
    // new fade starts.
    ChangeVisible(shown, true, false);
    _currentState = next;
}

void PopulationStatusView::ChangeVisible(bool visible, bool animated, bool forced) {
    if (visible == _isVisible && !forced) {
        return;
    }
    _isVisible = visible;
    // The running fade must end first, or two tweens would write _alpha at once.
    _changeVisibleTween.Kill(false);
    _changeVisibleTween = {};
    const float target = visible ? 1.0f : 0.0f;
    if (!animated) {
        _alpha = target;
        return;
    }
    _changeVisibleTween =
        _tweens.To([this] { return _alpha; }, [this](float value) { _alpha = value; }, target, 0.5f);
}

}  // namespace brevok::Gameplays
