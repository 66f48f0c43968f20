// The skip currency's spend effect over a reward button's icon: each time it is spawned the token
// swells and fades out; at the end it hides its object and reports completion, so the effects
// player returns it to the pool. Runs in unscaled time. Needs a canvas group on its node (added
// when missing).
#pragma once

#include "menu/ui_kit/fx/UIBaseFXEntity.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Menu {

class UIAnimatedSkipits final : public UIBaseFXEntity {
public:
    static constexpr float Duration = 0.35f;
    static constexpr float EndScale = 1.8f;
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnAnimationEnd();

    platform::TweenManager* _tweens = nullptr;
    platform::Tween _animation;
    bool _playing = false;
};

}  // namespace brevok::Menu
