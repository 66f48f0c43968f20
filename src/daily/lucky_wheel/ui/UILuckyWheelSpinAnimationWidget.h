// Turns the wheel down to the winning sector and bounces the pointer at every sector border it
// passes. Angles are degrees, counter-clockwise; the pointer stands at 0 and sector i sits at
// i * 360 / count on the unturned wheel, so the wheel rests with sector i under the pointer at
// 360 * (count - i) / count. A spin is a main turn (in-out cubic) past the target by a random
// share of a sector, then a settle back (out sine); its clock runs in scaled time times its own
// time scale, which a skip raises over 0.3 s. The pointer swings towards maxDeflection at each
// border (a "wheel_tick" and the template's haptic pattern with it), harder at higher time scales.
// Template fields: wheelTransform, arrowTransform, arrowVibrationId.
#pragma once

#include <array>
#include <cstddef>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Random;
class TweenManager;
}  // namespace platform
namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::App::LuckyWheel {
struct LuckyWheelSpinAnimationConfig;
}

namespace brevok::App::LuckyWheel::UI {

// The main turn of one spin, worked out from where the wheel stands.
struct LuckyWheelSpinPlan {
    float AnglePerSector = 0.0f;
    // The main turn, overshoot included, then the settle back (negative).
    float MainTurn = 0.0f;
    float ReturnTurn = 0.0f;

    // count is clamped to at least 1; turns whole extra turns; overshoot in sectors.
    static LuckyWheelSpinPlan Make(int winningPosition, int count, float currentRotation, int turns,
                                   float overshoot);
};

class UILuckyWheelSpinAnimationWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const LuckyWheelSpinAnimationConfig& config,
                   Dravik::Vibrations::VibrationsController& vibrations, platform::TweenManager& tweens);

    // Spins to winningPosition of count sectors, then waits the after-stop pause; cancelling the
    // token stops the wheel where it stands.
    platform::Task<void> TryPlayAnimationAsync(int winningPosition, int count,
                                               platform::CancellationToken token);
    // Speeds the running spin up to the configured time scale over 0.3 s; nothing when none runs.
    void SkipAnimation();
    // Stops the spin and the pointer's swings and sets the pointer back to 0.
    void StopAnimation();

    [[nodiscard]] bool IsSpinning() const { return _isSpinning; }
    [[nodiscard]] float TimeScale() const { return _timeScale; }
    // The random source of the turns and overshoots; the run's generator unless set.
    void SetRandom(platform::Random& random) { _random = &random; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void TrackBorders(float timeScale);
    void BounceArrow(float timeScale);
    void ApplyArrowRotation();
    [[nodiscard]] float WheelRotation() const;
    void SetWheelRotation(float degrees);

    platform::Ref<platform::GameObject> _wheelTransform;
    platform::Ref<platform::GameObject> _arrowTransform;
    int _arrowVibrationId = 0;
    const LuckyWheelSpinAnimationConfig* _config = nullptr;
    Dravik::Vibrations::VibrationsController* _vibrations = nullptr;
    platform::TweenManager* _tweens = nullptr;
    platform::Random* _random = nullptr;

    // The running spin, driven in Update.
    bool _isSpinning = false;
    float _elapsed = 0.0f;
    float _startRotation = 0.0f;
    LuckyWheelSpinPlan _plan;
    float _timeScale = 1.0f;
    float _timeScaleFrom = 1.0f;
    float _timeScaleTarget = 1.0f;
    float _timeScaleElapsed = -1.0f;
    platform::Sequence _arrowBounceTween;
    // The shares of the pointer's angle of the swings still running.
    std::array<float, 8> _bounceOffsets{};
    std::size_t _nextBounce = 0;
    int _currentRewardsCount = 0;
    float _anglePerReward = 0.0f;
    float _addedRotation = 0.0f;
    float _nextTrigger = 0.0f;
    float _lastAngle = 0.0f;
};

}  // namespace brevok::App::LuckyWheel::UI
