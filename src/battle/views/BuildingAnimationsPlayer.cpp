/*
 * Runs every animation through one sequence handle, so starting one stops the last, and the tweens
 * write the offset and scale that the view reads. A shake or bump ends by clearing the handle and
 * calling StartWantedLoop, which picks a loop from the two flags. The flags outlive a one-off
 * animation, so an interrupted loop comes back without its caller asking again.
 */
#include "battle/views/BuildingAnimationsPlayer.h"

#include "platform/tween/TweenManager.h"

namespace brevok::Gameplays {

BuildingAnimationsPlayer::BuildingAnimationsPlayer(platform::TweenManager& tweens,
                                                   BuildingAnimationSettings settings)
    : _tweens(tweens), _settings(settings) {}

// The tweens' callbacks write through this, so the sequence must end before the object does.
BuildingAnimationsPlayer::~BuildingAnimationsPlayer() {
    _effectsTween.Kill(false);
}

void BuildingAnimationsPlayer::StopCurrentTween(bool complete) {
    _effectsTween.Kill(complete);
    _effectsTween = {};
}

void BuildingAnimationsPlayer::ResetTransforms() {
    _offset = glm::vec2(0.0f);
    _scale = _restScale;
}

void BuildingAnimationsPlayer::Disable() {
    // With both flags cleared first, nothing that reaches StartWantedLoop afterwards can bring a
    // loop back on a hidden building.
    _isMiniShakeActive = false;
    _isProductionBoostLoopBumpActive = false;
    StopCurrentTween();
    ResetTransforms();
}

void BuildingAnimationsPlayer::ShakeContainers() {
    StopCurrentTween();
    _offset = glm::vec2(0.0f);
    platform::ShakeOptions options;
    options.vibrato = _settings.ShakeVibrato;
    _effectsTween = _tweens.NewSequence();
    _effectsTween.Append(_tweens.Shake([this] { return _offset; },
                                       [this](const glm::vec2& value) { _offset = value; },
                                       _settings.ShakeDuration, glm::vec2(_settings.ShakeStrength), options));
    _effectsTween.OnComplete([this] {
        // The handle is cleared before StartWantedLoop, which may store a new loop in it; in the
        // other order that loop would run on with no handle to stop it.
        _effectsTween = {};
        _offset = glm::vec2(0.0f);
        StartWantedLoop();
    });
}

// Scales up from the current value and back to it: with the defaults and a start of 1, it reaches
// 1.3 after 0.15 s and 1 again after 0.3 s.
platform::Sequence BuildingAnimationsPlayer::MakeBump() {
    const float start = _scale;
    auto getter = [this] { return _scale; };
    auto setter = [this](float value) { _scale = value; };
    platform::Sequence bump = _tweens.NewSequence();
    bump.Append(
            _tweens.To(getter, setter, start * _settings.BumpScaleMultiplier, _settings.BumpScaleUpDuration))
        .Append(_tweens.To(getter, setter, start, _settings.BumpScaleDownDuration));
    return bump;
}

void BuildingAnimationsPlayer::PlayBump() {
    StopCurrentTween();
    _effectsTween = MakeBump();
    _effectsTween.OnComplete([this] {
        _effectsTween = {};
        _scale = _restScale;
        StartWantedLoop();
    });
}

void BuildingAnimationsPlayer::SetMiniShakeActive(bool isActive) {
    if (_isMiniShakeActive == isActive) {
        return;
    }
    _isMiniShakeActive = isActive;
    StopCurrentTween();
    ResetTransforms();
    StartWantedLoop();
}

void BuildingAnimationsPlayer::SetProductionBoostLoopBumpActive(bool isActive) {
    if (_isProductionBoostLoopBumpActive == isActive) {
        return;
    }
    // StartWantedLoop reads the flags, so the new value must be stored first. Switching the pulse
    // off while the jitter is still wanted starts the jitter.
    _isProductionBoostLoopBumpActive = isActive;
    StopCurrentTween();
    ResetTransforms();
    StartWantedLoop();
}

void BuildingAnimationsPlayer::StartWantedLoop() {
    if (_isProductionBoostLoopBumpActive) {
        // MakeBump takes the current scale as its base, so it is put at rest first; otherwise
        // every round would return to the wrong size.
        _scale = _restScale;
        _effectsTween = MakeBump();
        _effectsTween.SetLoops(-1, platform::LoopType::Restart);
        _effectsTween.OnKill([this] { _scale = _restScale; });
    } else if (_isMiniShakeActive) {
        _offset = glm::vec2(0.0f);
        platform::ShakeOptions options;
        options.vibrato = _settings.MiniShakeVibrato;
        options.fadeOut = false;
        _effectsTween = _tweens.NewSequence();
        _effectsTween.Append(
            _tweens.Shake([this] { return _offset; }, [this](const glm::vec2& value) { _offset = value; },
                          _settings.MiniShakeDuration, glm::vec2(_settings.MiniShakeStrength), options));
        _effectsTween.SetLoops(-1, platform::LoopType::Restart);
        _effectsTween.OnKill([this] { _offset = glm::vec2(0.0f); });
    }
}

}  // namespace brevok::Gameplays
