// The battle screen's send-half toggle: each time the battle screen starts showing it asks whether
// the toggle is offered, shows it (or makes it invisible and untouchable) and sets it to the stored
// choice; a click flips the choice, and every change animates the toggle. The template gives the
// toggle's "button" and its UIPartialMoveAnimationController on the same node as this component,
// under the battle screen's View. Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {

class PartialMoveController;
class UIPartialMoveAnimationController;

class UIPartialMoveView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(PartialMoveController& partialMoveController);

    [[nodiscard]] bool IsToggleVisible() const { return _visible; }

protected:
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideFinished();
    void SetVisible(bool available);

    platform::Ref<platform::View> _uiView;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::Button> _toggleButton;
    platform::Ref<UIPartialMoveAnimationController> _animationController;
    PartialMoveController* _partialMoveController = nullptr;
    bool _visible = false;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hidden = 0;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::Gameplays
