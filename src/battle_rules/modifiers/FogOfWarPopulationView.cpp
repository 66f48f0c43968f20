/*
 * Turns a wanted visibility into an alpha and a shown flag, at once or through a tween. Each path
 * that changes them stops the running fade first, so two tweens never write the alpha together.
 * The shown flag goes up before a fade in and comes down only when a fade out completes, so the
 * fog counts as shown while it fades.
 */
#include "battle_rules/modifiers/FogOfWarPopulationView.h"

#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleModifiers {

FogOfWarPopulationView::FogOfWarPopulationView(platform::TweenManager& tweens, float fadeDuration)
    : _tweens(tweens), _fadeDuration(fadeDuration) {}

FogOfWarPopulationView::~FogOfWarPopulationView() {
    // The tween's callbacks capture this, so none may outlive the view.
    StopFade();
}

void FogOfWarPopulationView::SetVisible(bool isVisible, bool animated) {
    if (isVisible != _isVisible) {
        _isVisible = isVisible;
        if (!animated) {
            ApplyAtOnce(isVisible);
        } else if (isVisible) {
            FadeIn();
        } else {
            FadeOut();
        }
        return;
    }
    if (!animated) {
        ApplyAtOnce(isVisible);
    }
}

void FogOfWarPopulationView::StopFade() {
    _fadeTween.Kill(false);
    _fadeTween = {};
}

void FogOfWarPopulationView::ApplyAtOnce(bool isVisible) {
    StopFade();
    _alpha = isVisible ? 1.0f : 0.0f;
    _isActive = isVisible;
}

void FogOfWarPopulationView::FadeIn() {
    StopFade();
    _isActive = true;
    _alpha = 0.0f;
    _fadeTween =
        _tweens.To([this] { return _alpha; }, [this](float value) { _alpha = value; }, 1.0f, _fadeDuration);
    _fadeTween.OnComplete([this] { _fadeTween = {}; });
}

void FogOfWarPopulationView::FadeOut() {
    StopFade();
    // Already hidden: there is nothing to fade.
    if (!_isActive) {
        return;
    }
    _fadeTween =
        _tweens.To([this] { return _alpha; }, [this](float value) { _alpha = value; }, 0.0f, _fadeDuration);
    _fadeTween.OnComplete([this] {
        _fadeTween = {};
        _isActive = false;
    });
}

}  // namespace brevok::Gameplays::BattleModifiers
