// An orchestrator module that starts an animation state machine on command: its animator is off
// from the start and PLAY_ANIMATION turns it on, so the clip plays from that moment. Field:
// "animator" (a UIAnimator).
#pragma once

#include "menu/ui_kit/BaseUIOrchestratorModule.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::OfferSystem::UI {

class UIAnimator;

class UIAnimatorControllerModule final : public UIKit::BaseUIOrchestratorModule {
public:
    static void Register(platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void PlayAnimation() override;

private:
    platform::Ref<UIAnimator> _animator;
};

}  // namespace brevok::OfferSystem::UI
