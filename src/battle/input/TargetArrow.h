// The aim arrows of a drag: one arrow per selected source, from the source to the finger, or easing
// towards a chosen target while the arrows fade after a release. Each arrow keeps the placement of
// a stretched sprite (centre, size (2 x length, scale x SIZE), rotation) and is drawn in its owner's
// colour on the draw queue's world camera. A stop of the battle fades every arrow. Switched off (a
// developer's choice), it neither aims nor draws its arrows; their fades still run out, so arrows made
// meanwhile go as usual. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class Clock;
class DrawQueue;
class InputSystem;
}  // namespace platform

namespace brevok::Gameplays {

class Building;
class GameplayStateController;
class ISkinsManager;

// One arrow: where its sprite sits and how it fades.
class TargetArrowInfo {
public:
    static constexpr float SIZE = 5.12f;

    TargetArrowInfo(Building& source, glm::vec2 start, float scale, float speed);

    // Points the arrow at target: at once when fast, else eased by scale x speed x dt.
    void SetupDirection(glm::vec2 target, bool fast, float deltaTime);
    // Starts fading out over delay seconds; the arrow is gone once Alpha reaches 0.
    void RemoveAim(float delay);
    // Advances the fade; true once the fade has ended.
    bool StepFade(float deltaTime);

    [[nodiscard]] Building* Source() const { return _source; }
    [[nodiscard]] glm::vec2 Start() const { return _start; }
    [[nodiscard]] glm::vec2 End() const { return _end; }
    [[nodiscard]] glm::vec2 Position() const { return _position; }
    [[nodiscard]] glm::vec2 Size() const { return _size; }
    [[nodiscard]] float RotationDegrees() const { return _rotation; }
    [[nodiscard]] float Alpha() const { return _alpha; }
    [[nodiscard]] bool IsFading() const { return _fadeDuration > 0.0f; }

private:
    Building* _source = nullptr;
    glm::vec2 _start{0.0f};
    glm::vec2 _end{0.0f};
    glm::vec2 _position{0.0f};
    glm::vec2 _size{0.0f};
    float _rotation = 0.0f;
    float _scale = 1.0f;
    float _speed = 15.0f;
    float _alpha = 0.0f;
    // Fade in to 0.5 over 0.5 s; a fade out replaces it.
    float _fadeFrom = 0.0f;
    float _fadeTo = 0.5f;
    float _fadeElapsed = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeInDuration = 0.5f;
};

class TargetArrow final : public platform::di::IInitializable,
                          public platform::di::ILateTickable,
                          public platform::di::IDisposable {
public:
    static constexpr float DESTROY_DELAY = 0.5f;

    using Inject = platform::di::Inject<GameplayStateController&, platform::DrawQueue&,
                                        platform::InputSystem&, platform::Clock&, ISkinsManager*>;
    TargetArrow(GameplayStateController& gameplayStateController, platform::DrawQueue& draw,
                platform::InputSystem& input, platform::Clock& clock, ISkinsManager* skins);
    TargetArrow(const TargetArrow&) = delete;
    TargetArrow& operator=(const TargetArrow&) = delete;

    void Initialize() override;
    // Points the arrows (at the prior target, else at the first finger), fades and draws them.
    void LateTick() override;
    void Dispose() override;

    // A new arrow from source, zero length.
    void CreateArrow(Building& source);
    // Fades out the first live arrow of source.
    void HideArrow(const Building& source);
    // Fades out every arrow.
    void RemoveAim();
    // The point the arrows turn to while they fade; none points them at the finger again.
    void SetAim(std::optional<glm::vec2> target) { _priorTarget = target; }
    // Switching on or off fades out every arrow; on at first.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsEnabled() const { return _enabled; }

    [[nodiscard]] const std::vector<TargetArrowInfo>& Arrows() const { return _arrowInfos; }
    [[nodiscard]] std::optional<glm::vec2> PriorTarget() const { return _priorTarget; }

private:
    void Aim(float deltaTime);
    void Draw(const TargetArrowInfo& arrow) const;

    float _speed = 15.0f;
    GameplayStateController& _gameplayStateController;
    platform::DrawQueue& _draw;
    platform::InputSystem& _input;
    platform::Clock& _clock;
    ISkinsManager* _skins = nullptr;
    std::vector<TargetArrowInfo> _arrowInfos;
    std::optional<glm::vec2> _priorTarget;
    float _scale = 1.0f;
    bool _enabled = true;
    platform::SubscriptionId _gameStopped = 0;
};

}  // namespace brevok::Gameplays
