// How a building's picture moves: a shake on an enemy hit, a bump, a jitter while frozen and a
// pulse while a production boost runs. One animation at a time; the pulse wins over the jitter and
// both come back after a shake or bump. The view reads the offset and scale it draws with. Main
// thread only.
#pragma once

#include <glm/vec2.hpp>

#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

struct BuildingAnimationSettings {
    float ShakeDuration = 0.1f;
    float ShakeStrength = 0.07f;
    int ShakeVibrato = 30;
    float BumpScaleMultiplier = 1.3f;
    float BumpScaleUpDuration = 0.15f;
    float BumpScaleDownDuration = 0.15f;
    float MiniShakeDuration = 0.08f;
    float MiniShakeStrength = 0.03f;
    int MiniShakeVibrato = 30;
};

class BuildingAnimationsPlayer final {
public:
    explicit BuildingAnimationsPlayer(platform::TweenManager& tweens,
                                      BuildingAnimationSettings settings = {});
    ~BuildingAnimationsPlayer();
    BuildingAnimationsPlayer(const BuildingAnimationsPlayer&) = delete;
    BuildingAnimationsPlayer& operator=(const BuildingAnimationsPlayer&) = delete;

    void ShakeContainers();
    void PlayBump();
    // Act only on a change.
    void SetMiniShakeActive(bool isActive);
    void SetProductionBoostLoopBumpActive(bool isActive);
    void SetRestScale(float scale) { _restScale = scale; }
    void StopCurrentTween(bool complete = false);
    void ResetTransforms();
    // Clears both loops and resets the containers (the building is hidden).
    void Disable();

    [[nodiscard]] glm::vec2 Offset() const { return _offset; }
    [[nodiscard]] float Scale() const { return _scale; }
    [[nodiscard]] bool IsMiniShakeActive() const { return _isMiniShakeActive; }
    [[nodiscard]] bool IsProductionBoostLoopBumpActive() const { return _isProductionBoostLoopBumpActive; }
    [[nodiscard]] bool IsAnimating() const { return _effectsTween.IsActive(); }

private:
    void StartWantedLoop();
    [[nodiscard]] platform::Sequence MakeBump();

    platform::TweenManager& _tweens;
    BuildingAnimationSettings _settings;
    platform::Sequence _effectsTween;
    glm::vec2 _offset{0.0f};
    float _scale = 1.0f;
    float _restScale = 1.0f;
    bool _isMiniShakeActive = false;
    bool _isProductionBoostLoopBumpActive = false;
};

}  // namespace brevok::Gameplays
