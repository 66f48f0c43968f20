// Ties the perks screen's view to the perks controller: the view's show start calls OnShown and
// its hide end OnHidden. Template field: "view" (the View node; its own node when empty).
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

class PerksController;

class UIPerksView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PerksController& controller);

    platform::Ref<platform::View> _view;

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] platform::View* FindView() const;

    PerksController* _controller = nullptr;
    platform::Ref<platform::View> _hooked;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hidden = 0;
};

}  // namespace brevok::CoreUpgrades::Perks
