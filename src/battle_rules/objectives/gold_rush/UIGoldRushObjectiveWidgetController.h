// Feeds the gold-rush score widget from the runtime: live while it is both injected and enabled
// (whichever comes second starts it), it applies the runtime's current snapshot at once and then
// every snapshot the runtime publishes (activation at once, later changes animated). Disabled, it
// stops listening and hides the widget. Outside a gold rush the snapshot is inactive, so the widget
// stays hidden. Template field: _widget (the node holding the UIGoldRushObjectiveWidget). Main thread.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays::CombatObjectives {

class GoldRushObjectiveRuntime;
class UIGoldRushObjectiveWidget;

class UIGoldRushObjectiveWidgetController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(GoldRushObjectiveRuntime& runtime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Enable();
    void Disable();

    UIGoldRushObjectiveWidget* _widget = nullptr;
    GoldRushObjectiveRuntime* _runtime = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::CombatObjectives
