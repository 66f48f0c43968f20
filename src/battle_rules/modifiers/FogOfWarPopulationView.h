// The fog over one building's population counter: a sprite that fades in when the counter's number
// is hidden by a modifier and out when it shows again. The counter view tells it which (SetVisible
// with the opposite of its own visibility); the renderer reads IsShown and Alpha. A fade that is
// stopped (the counter went away, its building went inactive) stays where it was. Main thread only.
#pragma once

#include <memory>

#include "battle/views/IPopulationFogView.h"
#include "platform/di/Inject.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays::BattleModifiers {

class FogOfWarPopulationView final : public IPopulationFogView {
public:
    explicit FogOfWarPopulationView(platform::TweenManager& tweens, float fadeDuration = 0.2f);
    ~FogOfWarPopulationView() override;
    FogOfWarPopulationView(const FogOfWarPopulationView&) = delete;
    FogOfWarPopulationView& operator=(const FogOfWarPopulationView&) = delete;

    // A change fades (animated) or applies at once; the same value again re-applies it at once when
    // not animated and does nothing when animated.
    void SetVisible(bool isVisible, bool animated) override;
    void StopFade() override;

    [[nodiscard]] bool IsShown() const override { return _isActive; }
    [[nodiscard]] float Alpha() const override { return _alpha; }
    // Whether the fog is meant to be shown (a fade out may still be running).
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsFading() const { return _fadeTween.IsActive(); }

private:
    void ApplyAtOnce(bool isVisible);
    void FadeIn();
    void FadeOut();

    platform::TweenManager& _tweens;
    float _fadeDuration = 0.2f;
    platform::Tween _fadeTween;
    float _alpha = 0.0f;
    bool _isActive = false;
    bool _isVisible = false;
};

// Gives every building's counter its own fog.
class FogOfWarPopulationViewFactory final : public IPopulationFogViewFactory {
public:
    using Interfaces = platform::di::Interfaces<IPopulationFogViewFactory>;
    using Inject = platform::di::Inject<platform::TweenManager&>;
    explicit FogOfWarPopulationViewFactory(platform::TweenManager& tweens) : _tweens(tweens) {}

    [[nodiscard]] std::unique_ptr<IPopulationFogView> CreateFogView() override {
        return std::make_unique<FogOfWarPopulationView>(_tweens);
    }

private:
    platform::TweenManager& _tweens;
};

}  // namespace brevok::Gameplays::BattleModifiers
