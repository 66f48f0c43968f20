// The press animation of a perk: the node scales up by _onClickScaleSize over half of
// _onClickScaleDuration and back over the other half. A new press restarts it from the scale the
// node had when the component was created. Template fields: "onClickScaleSize",
// "onClickScaleDuration".
#pragma once

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class TweenManager;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

class UIPerkItemAnimationController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }

    void PlayOnClickAnimation();

    float _onClickScaleSize = 1.1f;
    float _onClickScaleDuration = 0.2f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::TweenManager* _tweens = nullptr;
    glm::vec2 _startScale{1.0f, 1.0f};
};

}  // namespace brevok::CoreUpgrades::Perks
