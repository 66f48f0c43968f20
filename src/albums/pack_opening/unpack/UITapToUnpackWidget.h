// The tap gate on the closed pack: while enabled it raises OpenTriggered on each tap of its button.
// Show and Hide switch the button and show or hide its area (animated); SetActive switches the
// button only. Template fields: "uiContainer" (a node with a View), "uiButton" (Button).
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::PackOpening {

class UITapToUnpackWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show();
    void Hide();
    void SetActive(bool active);
    [[nodiscard]] bool IsButtonActive() const;

    platform::Event<> OpenTriggered;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<platform::View> _uiContainer;
    platform::Ref<platform::Button> _uiButton;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::App::Albums::PackOpening
