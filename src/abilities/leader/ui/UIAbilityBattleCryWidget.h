// A leader's battle cry beside its ability indicator: the portrait slides in from the side on a
// background in the skin's rarity frame colour, the phrase fades in, the whole cry shakes, holds and
// slides out again. Hidden, it sits slideOffset to the side with no alpha. Runs on the UI system's
// tween manager in scaled time; disabling the component stops and hides it. Template fields:
// container (the rectangle that slides and shakes), canvasGroup, leaderImage, leaderBackImage,
// phraseCanvasGroup, phraseText and the timings below. Main thread only.
#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class Image;
class RectTransform;
class Text;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Abilities {
struct AbilityVisualData;
}

namespace brevok::Abilities::UI {

class UIAbilityBattleCryWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The portrait, its background in frameColor and the phrase's localization term.
    void SetVisualData(const AbilityVisualData& visualData, platform::Color frameColor);
    // Restarts the cry from its hidden look; it hides itself (animated) when it has played.
    void Play();
    // Stops the running cry; animated slides it out, otherwise it takes the hidden look at once.
    void Hide(bool animated);

    [[nodiscard]] bool IsPlaying() const { return _tween.IsActive(); }
    [[nodiscard]] float Alpha() const;
    [[nodiscard]] float PhraseAlpha() const;
    [[nodiscard]] float SlideOffset() const { return _slideOffset; }
    [[nodiscard]] float TotalDuration() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Reset();
    [[nodiscard]] platform::TweenManager* Tweens() const;

    platform::Ref<platform::RectTransform> _container;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Image> _leaderImage;
    platform::Ref<platform::Image> _leaderBackImage;
    platform::Ref<platform::CanvasGroup> _phraseCanvasGroup;
    platform::Ref<platform::Text> _phraseText;
    float _slideOffset = 400.0f;
    float _slideDuration = 0.35f;
    float _phraseFadeDuration = 0.2f;
    float _shakeDuration = 0.5f;
    float _shakeStrength = 15.0f;
    int _shakeVibrato = 12;
    float _holdDuration = 1.0f;
    platform::Tween _tween;
};

}  // namespace brevok::Abilities::UI
