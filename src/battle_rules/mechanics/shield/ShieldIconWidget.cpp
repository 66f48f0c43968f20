/*
 * Turns show and hide requests into either an instant jump of alpha and scale or a joined sequence
 * that eases both. _isVisible flips as soon as a request is accepted, while _isObjectActive goes
 * on at the start of a show but off only when a tweened hide has finished. A change of visibility
 * kills the running sequence before another starts, so two of them don't write the same values.
 */
#include "battle_rules/mechanics/shield/ShieldIconWidget.h"

#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays::BattleMechanics {

ShieldIconWidget::ShieldIconWidget(platform::TweenManager& tweens, float iconTweenDuration,
                                   bool isObjectActive)
    : _tweens(tweens),
      _iconTweenDuration(iconTweenDuration),
      _isVisible(isObjectActive),
      _isObjectActive(isObjectActive) {}

ShieldIconWidget::~ShieldIconWidget() {
    // The sequence's lambdas capture this, so one still running after destruction would write into
    // a dead widget.
    StopTween();
}

void ShieldIconWidget::Show(bool isImmediate) {
    if (!_isVisible) {
        _isVisible = true;
        StopTween();
        _isObjectActive = true;
        if (!isImmediate) {
            // Showing restarts from nothing even when it interrupts a hide; Hide instead eases
            // down from whatever alpha and scale were reached.
            _alpha = 0.0f;
            _scale = 0.0f;
            platform::Sequence sequence = _tweens.NewSequence();
            sequence
                .Join(_tweens
                          .To([this] { return _scale; }, [this](float value) { _scale = value; }, 1.0f,
                              _iconTweenDuration)
                          .SetEase(platform::Ease::OutBack))
                .Join(_tweens.To([this] { return _alpha; }, [this](float value) { _alpha = value; }, 1.0f,
                                 _iconTweenDuration));
            sequence.OnComplete([this] { _iconTween = {}; });
            _iconTween = sequence;
            return;
        }
    }
    if (isImmediate) {
        _alpha = 1.0f;
        _scale = 1.0f;
    }
}

void ShieldIconWidget::Hide(bool isImmediate) {
    if (_isVisible) {
        _isVisible = false;
        StopTween();
        if (!isImmediate) {
            platform::Sequence sequence = _tweens.NewSequence();
            sequence
                .Join(_tweens
                          .To([this] { return _scale; }, [this](float value) { _scale = value; }, 0.0f,
                              _iconTweenDuration)
                          .SetEase(platform::Ease::InBack))
                .Join(_tweens.To([this] { return _alpha; }, [this](float value) { _alpha = value; }, 0.0f,
                                 _iconTweenDuration));
            sequence.OnComplete([this] {
                _isObjectActive = false;
                _iconTween = {};
            });
            _iconTween = sequence;
            return;
        }
    }
    if (isImmediate) {
        _alpha = 0.0f;
        _scale = 0.0f;
        _isObjectActive = false;
    }
}

void ShieldIconWidget::StopTween() {
    platform::Tween tween = _iconTween;
    // The member is emptied before the kill, so code reached from Kill finds no tween in progress.
    _iconTween = {};
    tween.Kill();
}

}  // namespace brevok::Gameplays::BattleMechanics
