// A reward card's show animation: the card grows from nothing and fades in, then its amount pops;
// the card is hidden whenever it is enabled or set up, so a card from the pool starts invisible.
// It plays in scaled game time; speed is its time scale (at least 0.01). ShowAnimationCompleted is raised
// only for an animation that ran to its end. Parts: "card" (scaled and faded), "card/title" (popped).
#pragma once

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class Clock;
class RectTransform;
}  // namespace platform

namespace project::Rewards {

class UICardAnimationController final : public platform::Component {
public:
    static constexpr float MIN_ANIMATION_SPEED = 0.01f;
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::Clock& clock);

    void Setup();
    void Show(float speed);
    void SetAnimationSpeed(float speed);
    [[nodiscard]] bool IsPlaying() const { return _playing; }

    platform::Event<> ShowAnimationCompleted;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Prepare();
    void Apply();

    float _cardScaleDuration = 0.3f;
    float _pointsCounterScaleDuration = 0.15f;
    platform::Clock* _clock = nullptr;
    platform::Ref<platform::RectTransform> _cardRect;
    platform::Ref<platform::CanvasGroup> _cardCanvasGroup;
    platform::Ref<platform::RectTransform> _pointsCounterRect;
    // Seconds of the animation played, at its speed.
    float _elapsed = 0.0f;
    float _speed = 1.0f;
    bool _playing = false;
};

}  // namespace project::Rewards
