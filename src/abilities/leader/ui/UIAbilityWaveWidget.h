// The pulse around the player's ready ability button: Show fades it in over 0.25 s, Hide fades it
// out and then hides its container; it starts, and is reset when disabled, invisible. The pulse
// itself loops on the container's scale while shown. Template fields: container, canvasGroup.
// Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Abilities::UI {

class UIAbilityWaveWidget final : public platform::Component {
public:
    static constexpr float FadeDuration = 0.25f;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show();
    void Hide();

    // The container is active (shown or fading).
    [[nodiscard]] bool IsShown() const;
    [[nodiscard]] float Alpha() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HideAtOnce();
    void StopTweens();
    [[nodiscard]] platform::TweenManager* Tweens() const;

    platform::Ref<platform::GameObject> _container;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    float _pulseScale = 1.12f;
    float _pulseDuration = 0.6f;
    platform::Tween _waveTween;
    platform::Tween _pulseTween;
};

}  // namespace brevok::Abilities::UI
