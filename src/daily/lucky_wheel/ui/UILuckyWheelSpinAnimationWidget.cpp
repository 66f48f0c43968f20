/*
 * Plays a wheel spin as a small state machine stepped once per frame. TryPlayAnimationAsync works
 * out a plan, resets the spin state and waits for the spinning flag to fall; Update moves the
 * wheel along the plan and clears the flag at the end. During the main turn Update also counts the
 * sector borders passed and starts a pointer swing for each. Swings are tweens that write to slots
 * of a shared array, so they must be killed before the widget goes away.
 */
#include "daily/lucky_wheel/ui/UILuckyWheelSpinAnimationWidget.h"

#include <algorithm>
#include <cmath>

#include "daily/lucky_wheel/config/LuckyWheelSpinAnimationConfig.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::App::LuckyWheel::UI {
namespace {

constexpr std::string_view TickSound = "wheel_tick";
constexpr float SkipRampSeconds = 0.3f;

// Brings an angle into one turn from 0 up to 360. fmod keeps the sign of its input, so -90 stays
// -90 and needs the added turn to become 270.
float Normalized(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    return angle;
}

}  // namespace

// Example: position 2 of 8, wheel at 90, 3 turns, overshoot 0.5. A sector is 45, toTarget is 1080
// + 45 * 6 - 90 = 1260, MainTurn is 1260 + 360 + 22.5 = 1642.5 and ReturnTurn is -22.5. The wheel
// ends at 90 + 1620 = 1710, which is 270 after whole turns, the rest angle of sector 2.
LuckyWheelSpinPlan LuckyWheelSpinPlan::Make(int winningPosition, int count, float currentRotation, int turns,
                                            float overshoot) {
    LuckyWheelSpinPlan plan;
    const int sectors = std::max(1, count);
    plan.AnglePerSector = 360.0f / static_cast<float>(sectors);
    const float current = Normalized(currentRotation);
    float toTarget = static_cast<float>(turns) * 360.0f +
                     plan.AnglePerSector * static_cast<float>(sectors - winningPosition) - current;
    // With 0 turns the target can lie behind the wheel: 90 - 200 = -110 becomes 250, so the wheel
    // still turns forward.
    if (toTarget < 0.0f) {
        toTarget += 360.0f;
    }
    // The extra 360 guarantees a full turn even when turns is 0, and doesn't change the angle the
    // wheel rests at.
    plan.MainTurn = toTarget + 360.0f + plan.AnglePerSector * overshoot;
    plan.ReturnTurn = -(plan.AnglePerSector * overshoot);
    return plan;
}

void UILuckyWheelSpinAnimationWidget::Register(platform::ComponentRegistry& registry,
                                               platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILuckyWheelSpinAnimationWidget>(registry, "UILuckyWheelSpinAnimationWidget")
        .Field("wheelTransform", &UILuckyWheelSpinAnimationWidget::_wheelTransform)
        .Field("arrowTransform", &UILuckyWheelSpinAnimationWidget::_arrowTransform)
        .Field("arrowVibrationId", &UILuckyWheelSpinAnimationWidget::_arrowVibrationId);
}

void UILuckyWheelSpinAnimationWidget::Construct(const LuckyWheelSpinAnimationConfig& config,
                                                Dravik::Vibrations::VibrationsController& vibrations,
                                                platform::TweenManager& tweens) {
    _config = &config;
    _vibrations = &vibrations;
    _tweens = &tweens;
}

// Only sets up the spin and waits; the movement happens in Update. Without a config it returns at
// once, with no spin and no pause.
platform::Task<void> UILuckyWheelSpinAnimationWidget::TryPlayAnimationAsync(
    int winningPosition, int count, platform::CancellationToken token) {
    if (_config == nullptr) {
        co_return;
    }
    platform::Random& random = _random != nullptr ? *_random : platform::Random::ForThisThread();
    _currentRewardsCount = std::max(1, count);
    const int turns =
        random.Range(_config->_fullRotationsRange.first, _config->_fullRotationsRange.second + 1);
    _startRotation = Normalized(WheelRotation());
    const float overshoot =
        random.Range(_config->_sectorOvershootFactor.first, _config->_sectorOvershootFactor.second);
    _plan = LuckyWheelSpinPlan::Make(winningPosition, _currentRewardsCount, _startRotation, turns, overshoot);
    _anglePerReward = _plan.AnglePerSector;
    _addedRotation = 0.0f;
    // Sectors are centred on multiples of the sector angle, so the first border is half a sector
    // away: 22.5, then 67.5 and 112.5 for 8 sectors. Distances count from the start angle, which
    // presumes a wheel that starts centred on a sector.
    _nextTrigger = _anglePerReward / 2.0f;
    _lastAngle = _startRotation;
    SetWheelRotation(_startRotation);
    _elapsed = 0.0f;
    _timeScale = 1.0f;
    _timeScaleTarget = 1.0f;
    // A negative value means that no speed-up ramp is running.
    _timeScaleElapsed = -1.0f;
    _isSpinning = true;
    try {
        // StopAnimation also clears the flag, so a stopped spin goes on to the pause below instead
        // of throwing.
        co_await platform::WaitUntil([this] { return !_isSpinning; }, token);
        co_await platform::Delay(_config->_delayAfterSpinAnimationCompleted, platform::DelayType::Scaled,
                                 token);
    } catch (const platform::OperationCanceledError&) {
        // The wheel stops where it stands.
        _isSpinning = false;
        throw;
    }
}

void UILuckyWheelSpinAnimationWidget::SkipAnimation() {
    if (!_isSpinning || _config == nullptr) {
        return;
    }
    // The ramp starts from the present scale, so a second skip during a ramp doesn't make the
    // speed jump.
    _timeScaleFrom = _timeScale;
    _timeScaleTarget = _config->_animationSpeedupTimeScale;
    _timeScaleElapsed = 0.0f;
}

void UILuckyWheelSpinAnimationWidget::StopAnimation() {
    _isSpinning = false;
    // Earlier swings still running add up with the last one, so all of them go.
    if (_tweens != nullptr) {
        for (float& offset : _bounceOffsets) {
            // The tag is the slot's address, the same one BounceArrow sets on its sequence.
            // Killing comes before zeroing, so no running swing can write to a slot afterwards.
            _tweens->Kill(platform::TweenTag(&offset));
        }
    }
    _bounceOffsets.fill(0.0f);
    _arrowBounceTween = {};
    if (platform::GameObject* arrow = _arrowTransform.Get()) {
        arrow->GetTransform().SetLocalRotation(0.0f);
    }
}

void UILuckyWheelSpinAnimationWidget::Update() {
    if (!_isSpinning || _config == nullptr) {
        return;
    }
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    const float frameTime = ui != nullptr ? ui->Loop().GetClock().DeltaTime() : 0.0f;
    // The ramp counts plain frame time, not the spin's sped-up time, so its length doesn't depend
    // on the scale it is raising.
    if (_timeScaleElapsed >= 0.0f) {
        _timeScaleElapsed += frameTime;
        const float t = std::min(1.0f, _timeScaleElapsed / SkipRampSeconds);
        _timeScale = _timeScaleFrom + (_timeScaleTarget - _timeScaleFrom) * t;
        if (t >= 1.0f) {
            _timeScaleElapsed = -1.0f;
        }
    }
    const float mainDuration = std::max(0.0f, _config->_fullRotationDuration);
    const float returnDuration = std::max(0.0f, _config->_returnRotationDuration);
    const float before = _elapsed;
    _elapsed += frameTime * _timeScale;
    // Testing the time before this frame lets the frame that crosses the end still place the wheel
    // at the full main turn and count its last borders. A zero duration needs its own case, as no
    // time is below 0.
    if (before < mainDuration || mainDuration == 0.0f) {
        const float t = mainDuration > 0.0f ? std::min(1.0f, _elapsed / mainDuration) : 1.0f;
        SetWheelRotation(_startRotation +
                         _plan.MainTurn * platform::EaseValue(platform::Ease::InOutCubic, t));
        TrackBorders(_timeScale);
        if (t < 1.0f) {
            return;
        }
    }
    // Time left over from the main turn carries into the settle: at 4.02 s of a 4 s turn, the
    // settle is already 0.02 s in. Borders aren't tracked here, because a backward move would read
    // as almost a full turn forward.
    const float returnElapsed = _elapsed - mainDuration;
    const float t = returnDuration > 0.0f ? std::min(1.0f, returnElapsed / returnDuration) : 1.0f;
    SetWheelRotation(_startRotation + _plan.MainTurn +
                     _plan.ReturnTurn * platform::EaseValue(platform::Ease::OutSine, t));
    if (t >= 1.0f) {
        _isSpinning = false;
    }
}

void UILuckyWheelSpinAnimationWidget::OnDestroy() {
    StopAnimation();
}

void UILuckyWheelSpinAnimationWidget::TrackBorders(float timeScale) {
    const float angle = Normalized(WheelRotation());
    // Adding 360 handles the wrap: from 350 to 10 gives 20. The result holds for forward moves of
    // less than one turn per frame.
    const float step = std::fmod(angle - _lastAngle + 360.0f, 360.0f);
    _lastAngle = angle;
    _addedRotation += step;
    // A fast frame can pass several borders, and each gets its swing. The check on the sector
    // angle prevents an endless loop at 0.
    while (_anglePerReward > 0.0f && _addedRotation >= _nextTrigger) {
        BounceArrow(timeScale);
        _nextTrigger += _anglePerReward;
    }
}

void UILuckyWheelSpinAnimationWidget::BounceArrow(float timeScale) {
    platform::GameObject* arrow = _arrowTransform.Get();
    if (arrow == nullptr || _tweens == nullptr) {
        return;
    }
    platform::Transform& transform = arrow->GetTransform();
    float current = transform.LocalRotation();
    // Angles above 180 become negative, so 350 counts as -10 and compares properly with the
    // deflection limit.
    while (current > 180.0f) {
        current -= 360.0f;
    }
    // Normal speed, scale 1, gives the middle of the amplitude range; 0.5 or less gives its first
    // value and 1.5 or more its second.
    const float t = std::clamp(timeScale - 0.5f, 0.0f, 1.0f);
    const float amplitude =
        static_cast<float>(_config->_arrowAmplitudeRange.first) +
        static_cast<float>(_config->_arrowAmplitudeRange.second - _config->_arrowAmplitudeRange.first) * t;
    // The swing is negative or zero and stops at the limit: with a limit of -40, the pointer at
    // -30 and amplitude 20, it is -10. At the limit it is 0, and the return below drops the sound
    // and haptics too.
    const float swing = std::clamp(_config->_arrowMaxDeflection - current, -amplitude, 0.0f);
    if (swing == 0.0f) {
        return;
    }
    // Each swing moves its own share of the pointer's angle, out and back to 0, and the pointer shows
    // their sum: overlapping swings add up and the pointer comes back to rest at 0.
    const std::size_t slot = _nextBounce++ % _bounceOffsets.size();
    float* offset = &_bounceOffsets[slot];
    _tweens->Kill(platform::TweenTag(offset));
    auto get = [offset] { return *offset; };
    auto set = [this, offset](float value) {
        *offset = value;
        ApplyArrowRotation();
    };
    platform::Sequence bounce = _tweens->NewSequence();
    bounce.Append(_tweens->To(get, set, swing, _config->_arrowOutDuration).SetEase(platform::Ease::OutCubic));
    // Placed between the two moves, so the tick comes when the pointer is furthest out.
    bounce.AppendCallback([this] {
        Dravik::Audio::AudioWrapper::PlaySoundAndForget(TickSound, 1.0f);
        if (_vibrations != nullptr) {
            _vibrations->Vibrate(static_cast<Dravik::Vibrations::EVibrationId>(_arrowVibrationId));
        }
    });
    bounce.Append(_tweens->To(get, set, 0.0f, _config->_arrowBackDuration).SetEase(platform::Ease::OutSine));
    bounce.SetId(platform::TweenTag(offset));
    _arrowBounceTween = bounce;
}

void UILuckyWheelSpinAnimationWidget::ApplyArrowRotation() {
    float sum = 0.0f;
    for (const float offset : _bounceOffsets) {
        sum += offset;
    }
    if (platform::GameObject* arrow = _arrowTransform.Get()) {
        arrow->GetTransform().SetLocalRotation(sum);
    }
}

// Without a wheel object the angle reads 0, so a spin still runs its full time but passes no
// borders.
float UILuckyWheelSpinAnimationWidget::WheelRotation() const {
    const platform::GameObject* wheel = _wheelTransform.Get();
    return wheel != nullptr ? wheel->GetTransform().LocalRotation() : 0.0f;
}

void UILuckyWheelSpinAnimationWidget::SetWheelRotation(float degrees) {
    if (platform::GameObject* wheel = _wheelTransform.Get()) {
        wheel->GetTransform().SetLocalRotation(degrees);
    }
}

}  // namespace brevok::App::LuckyWheel::UI
