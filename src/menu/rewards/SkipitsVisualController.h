// The skip currency's icon on one reward button: shows or hides it at once, pops it back in (scale
// with a back overshoot, fading its canvas group in) and plays the spend effect over it. While
// spend effects are in flight the icon stays hidden; when the last one ends it comes back only if
// another unit can still be spent. Owned by its button, which disposes it. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class RectTransform;
class TweenManager;
}  // namespace platform

namespace brevok::Menu {

class SkipitProvider;
class UIFXPlayer;

class SkipitsVisualController final {
public:
    static constexpr float ANIMATION_DURATION = 0.25f;

    SkipitsVisualController(UIFXPlayer& uiFxPlayer, SkipitProvider& skipitProvider,
                            std::string skipitsTemplate, platform::RectTransform* rectTransform,
                            platform::TweenManager& tweens);
    ~SkipitsVisualController();
    SkipitsVisualController(const SkipitsVisualController&) = delete;
    SkipitsVisualController& operator=(const SkipitsVisualController&) = delete;

    void PlayFx();
    void ChangeSkipitsVisibility(bool isVisible);
    void SetCanvasGroupVisibility(bool isVisible);
    void Dispose();

    [[nodiscard]] bool IsIconVisible() const;
    [[nodiscard]] int FxInFlight() const { return _lastRequestedFxNumber; }

private:
    void OnFxCompleted();
    void PlayShow();

    UIFXPlayer& _uiFxPlayer;
    SkipitProvider& _skipitProvider;
    std::string _skipitsTemplate;
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::TweenManager& _tweens;
    platform::Tween _sequence;
    bool _isActive = true;
    int _lastRequestedFxNumber = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace brevok::Menu
