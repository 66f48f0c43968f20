// Runs the orchestration list of a popup or view outside the offers: the OrchestratorAnimationEntity
// components on this object, in order. When the show starts every entry sets its "on start"
// values; when the show has finished, five passes start every entry's fade, then scale, active
// state, module command and move, each after its entry's delay (game time). Nothing happens on
// hide; destroying the widget cancels what waits. A host popup calls the hooks; without one the
// widget follows its view (on this object or the nearest above it). Either way each show animates
// once, so a host that drives a view the widget also follows starts nothing twice.
#pragma once

#include <vector>

#include "menu/ui_kit/BaseUIWidget.h"
#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class View;
}  // namespace platform

namespace brevok::UIKit {

class OrchestratorAnimationEntity;

class UICommonAnimationsOrchestratorWidget final : public BaseUIWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] const std::vector<platform::Ref<OrchestratorAnimationEntity>>& AnimationEntities() const {
        return _animationEntities;
    }

    void OnShowStarted() override;
    void OnShowFinished() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<platform::Ref<OrchestratorAnimationEntity>> _animationEntities;
    platform::Ref<platform::View> _view;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _showFinished = 0;
    bool _isAnimatedThisShow = false;
};

}  // namespace brevok::UIKit
