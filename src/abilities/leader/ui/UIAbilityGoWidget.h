// The "go" mark on the player's ready ability button: a view of its own (container) shown and
// hidden with that view's animations. It is hidden at once whenever the widget is enabled, so a
// button coming back starts without it until it is ready. Template field: uiContainer (a View on a
// child node). Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Abilities::UI {

class UIAbilityGoWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show();
    void Hide();
    // The mark's view is shown or showing.
    [[nodiscard]] bool IsShown() const;

protected:
    void OnEnable() override;

private:
    platform::Ref<platform::View> _uiContainer;
};

}  // namespace brevok::Abilities::UI
