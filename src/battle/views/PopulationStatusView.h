// The small marker beside a building's number: faster (POSITIVE) or slower (NEGATIVE) production
// than the owner's base speed, or paused (PAUSE). It changes only when the state does, fading over
// 0.5 s. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

class PopulationStatusView final {
public:
    enum class EAnimationState { DEFAULT = 0, POSITIVE = 1, NEGATIVE = 2, PAUSE = 3, DISABLED = 4 };

    explicit PopulationStatusView(platform::TweenManager& tweens) : _tweens(tweens) {}
    ~PopulationStatusView() { _changeVisibleTween.Kill(false); }
    PopulationStatusView(const PopulationStatusView&) = delete;
    PopulationStatusView& operator=(const PopulationStatusView&) = delete;

    [[nodiscard]] static EAnimationState NextState(app::PlayerType owner, float baseSpawnSpeed,
                                                   float currentSpawnSpeed, bool isActive, bool canSpawn);
    // Told the population's state whenever it changes; acts only when the marker's state does.
    void UpdateStatus(app::PlayerType owner, float baseSpawnSpeed, float currentSpawnSpeed, bool isActive,
                      bool canSpawn);

    [[nodiscard]] EAnimationState CurrentState() const { return _currentState; }
    // The marker's alpha (0 hidden).
    [[nodiscard]] float Alpha() const { return _alpha; }

private:
    void ChangeVisible(bool visible, bool animated, bool forced);

    platform::TweenManager& _tweens;
    EAnimationState _currentState = EAnimationState::DISABLED;
    platform::Tween _changeVisibleTween;
    float _alpha = 0.0f;
    bool _isVisible = false;
};

}  // namespace brevok::Gameplays
