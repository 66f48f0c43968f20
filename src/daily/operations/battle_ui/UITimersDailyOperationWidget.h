// The HUD's column of countdowns: it counts its shown rows and takes part in the layout only while
// at least one shows. Template fields: _timerWidgets (the rows' nodes), _selfLayoutElement. Main
// thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class LayoutElement;
}  // namespace platform

namespace brevok::App::DailyOperations::UI {

class UIBaseTimerDailyOperationWidget;

class UITimersDailyOperationWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The rows shown now.
    [[nodiscard]] int VisibleCount() const { return _visibleCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVisibilityChanged(bool visible);

    std::vector<UIBaseTimerDailyOperationWidget*> _timerWidgets;
    platform::Ref<platform::LayoutElement> _selfLayoutElement;
    int _visibleCount = 0;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::DailyOperations::UI
