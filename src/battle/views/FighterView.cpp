/*
 * Holds what is drawn for one fighter: place, colour, scale and whether it is rendered. The skin,
 * the stack look, the duplication blink and the modifier fade all write _color, while
 * _originalColor keeps the skin's colour for ResetColor to return to. Disable brings the colour,
 * scale and visibility back to their defaults.
 */
#include "battle/views/FighterView.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

FighterView::~FighterView() {
    _modifierVisibilityTween.Kill(false);
    _lastTween.Kill(false);
}

void FighterView::SetPositionAndRotation(glm::vec2 position, float rotationZ) {
    _position = position;
    _rotationZ = rotationZ;
}

void FighterView::SetSkin(const glm::vec4& baseColor) {
    _originalColor = baseColor;
    _color = baseColor;
    if (!_isVisibleByModifier) {
        _color.a = 0.0f;
    }
}

void FighterView::SetStackLook(const glm::vec4& color, float scaleMultiplier) {
    // Leaves _originalColor alone, so a later ResetColor returns to the skin's colour and not to
    // this one.
    _color = {color.r, color.g, color.b, _isVisibleByModifier ? color.a : 0.0f};
    _scaleMultiplier = scaleMultiplier;
}

void FighterView::ResetColor() {
    _color = _originalColor;
    if (!_isVisibleByModifier) {
        _color.a = 0.0f;
    }
}

void FighterView::SetVisibleByModifier(bool isVisible, float fadeDuration) {
    if (isVisible == _isVisibleByModifier) {
        return;
    }
    // Must come before the flag flips: the blink writes alpha too and would fight the fade, and
    // ResetColor still restores the full alpha from which the fade-out starts.
    if (!isVisible) {
        StopEffects();
    }
    _isVisibleByModifier = isVisible;
    _modifierVisibilityTween.Kill(false);
    _modifierVisibilityTween = {};
    // Turned on ahead of a fade-in so that it can be seen; a fade-out turns rendering off only
    // once it completes.
    if (isVisible) {
        _rendererEnabled = true;
    }
    const float alpha = isVisible ? _originalColor.a : 0.0f;
    if (fadeDuration <= 0.0f) {
        _color.a = alpha;
        _rendererEnabled = isVisible;
        return;
    }
    _modifierVisibilityTween = _tweens.To([this] { return _color.a; },
                                          [this](float value) { _color.a = value; }, alpha, fadeDuration);
    _modifierVisibilityTween.OnComplete([this, isVisible] {
        _modifierVisibilityTween = {};
        _rendererEnabled = isVisible;
    });
}

void FighterView::PlayDuplicationAnimations(glm::vec2, bool) {
    glm::vec4& color = _color;
    _lastTween = _tweens.To([&color] { return color; }, [&color](const glm::vec4& value) { color = value; },
                            glm::vec4(_duplicateColor.r, _duplicateColor.g, _duplicateColor.b, color.a),
                            DuplicateBlinkDuration * 0.5f);
    // Two yoyo legs of half the blink each run to the duplicate colour and back to the starting
    // one.
    _lastTween.SetDelay(DuplicateBlinkDelay).SetLoops(2, platform::LoopType::Yoyo);
    _lastTween.OnComplete([this] { _lastTween = {}; });
}

void FighterView::StopEffects() {
    if (_lastTween.IsActive()) {
        _lastTween.Kill(false);
    }
    _lastTween = {};
    ResetColor();
}

void FighterView::Switch(Overlay overlay, bool isActive) {
    // Counts overlapping requests: after two switches on and one off the overlay still has one. An
    // extra switch off is logged and leaves the count at 0.
    int& counter = _overlayCounters[static_cast<int>(overlay)];
    if (isActive) {
        ++counter;
    } else if (counter == 0) {
        platform::Log::Warning("FighterSkillEffect", "RemoveActiveRequest",
                               "Active actions counter is already 0. This should not happen.");
    } else {
        --counter;
    }
}

void FighterView::ResetSkillEffects() {
    _overlayCounters = {};
}

void FighterView::Disable() {
    StopEffects();
    _modifierVisibilityTween.Kill(false);
    _modifierVisibilityTween = {};
    _isVisibleByModifier = true;
    _rendererEnabled = true;
    _scaleMultiplier = 1.0f;
    // StopEffects leaves alpha at 0 for a fighter hidden by a modifier, so the colour is set again
    // once the flag is back to visible.
    _color = _originalColor;
}

}  // namespace brevok::Gameplays
