// Runs the orchestration list of a popup or view outside the offers: the OrchestratorAnimationEntity
// components on this object, in order. When its view (on this object or the nearest above it)
// starts to show, every entry sets its "on start" values; when it has finished showing, five
// passes start every entry's fade, then scale, active state, module command and move, each after
// its entry's delay (game time). Nothing happens on hide; destroying the widget cancels what waits.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class View;
}  // namespace platform

namespace brevok::UIKit {

class OrchestratorAnimationEntity;

class UICommonAnimationsOrchestratorWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] const std::vector<platform::Ref<OrchestratorAnimationEntity>>& AnimationEntities() const {
        return _animationEntities;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnShowFinished();

    std::vector<platform::Ref<OrchestratorAnimationEntity>> _animationEntities;
    platform::Ref<platform::View> _view;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _showFinished = 0;
};

}  // namespace brevok::UIKit
