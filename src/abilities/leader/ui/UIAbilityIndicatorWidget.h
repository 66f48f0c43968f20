// One leader ability's indicator in the battle HUD: the ready icon, the locked icon shown while the
// ability is active or cooling down, a ring in the owner's colour, the fill that drains over the
// active time and grows back over the cooldown, and the battle cry made once from its template.
// The animations are built into sequences the presenter owns and tags; the widget only knows how
// its parts move. Its tweens run on the UI system's tween manager in scaled time, as the ability
// timers do. Template fields: backImage, lockedBackImage, ownerColorImage, progressSlider (an Image
// whose fill shows the progress), backImagesTransform (the node the bumps scale), scaleInMultiplier,
// scaleOutMultiplier, scaleStepDuration, afterShowViewDelay, battleCryTemplate (a template key,
// empty for none), battleCryContainer, battleCryScale. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenFwd.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class Image;
class Sequence;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Abilities {
struct AbilityVisualData;
}

namespace brevok::Abilities::UI {

class UIAbilityBattleCryWidget;

class UIAbilityIndicatorWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Icons from the visual data, the ring in ownerColor; the battle cry is made on the first call
    // (when the template gives one), takes the portrait, phrase and frameColor and starts hidden.
    void SetVisualData(const AbilityVisualData& visualData, platform::Color ownerColor,
                       platform::Color frameColor);
    void SetActive(bool active);
    // true: the ready icon and a full fill (set without animation); false: the locked icon.
    void ToggleImages(bool isInitialState);
    // The locked icon, the fill from progress up to 1 over cooldown; with isAfterShowView a small
    // bump at afterShowViewDelay; at cooldown the ready images, then onCooldownFinished (which may
    // stop the sequence), then a scale in and back that the finished step usually cuts short.
    void PlayCooldownAnimation(platform::Sequence& sequence, float cooldown, float progress,
                               bool isAfterShowView, std::function<void()> onCooldownFinished);
    // The locked icon, the fill from 1 down to 0 over duration.
    void PlayReverseCooldownAnimation(platform::Sequence& sequence, float duration);
    // The ready images, then the icon scales out, in and back, one step each.
    void PlayBumpAnimation(platform::Sequence& sequence);
    // Plays the battle cry, when there is one.
    void PlayBattleCry();

    // The tween manager of the UI system the indicator is drawn by; null off a canvas.
    [[nodiscard]] platform::TweenManager* Tweens() const;
    [[nodiscard]] float FillAmount() const;
    // The ready icon shows (and the locked one does not).
    [[nodiscard]] bool ShowsReadyImages() const;
    [[nodiscard]] float IconScale() const;
    [[nodiscard]] UIAbilityBattleCryWidget* BattleCry() const { return _battleCryInstance.Get(); }
    [[nodiscard]] float AfterShowViewDelay() const { return _afterShowViewDelay; }
    [[nodiscard]] float ScaleStepDuration() const { return _scaleStepDuration; }

protected:
    void OnDestroy() override;

private:
    void SetFill(float amount);
    [[nodiscard]] platform::Tween ScaleTo(float multiplier, float duration);

    platform::Ref<platform::Image> _backImage;
    platform::Ref<platform::Image> _lockedBackImage;
    platform::Ref<platform::Image> _ownerColorImage;
    platform::Ref<platform::Image> _progressSlider;
    platform::Ref<platform::GameObject> _backImagesTransform;
    float _scaleInMultiplier = 1.15f;
    float _scaleOutMultiplier = 0.9f;
    float _scaleStepDuration = 0.12f;
    float _afterShowViewDelay = 0.3f;
    std::string _battleCryTemplate;
    platform::Ref<platform::GameObject> _battleCryContainer;
    float _battleCryScale = 1.0f;
    platform::Ref<UIAbilityBattleCryWidget> _battleCryInstance;
};

}  // namespace brevok::Abilities::UI
