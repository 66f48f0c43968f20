/*
 * Binds the template field at registration and resolves the popup anew on each show, keeping no
 * result of the fallback lookup.
 */
#include "abilities/leader/ui/UILeaderSpeedupActivationPopup.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::Abilities::UI {

void UILeaderSpeedupActivationPopup::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILeaderSpeedupActivationPopup>(registry, "UILeaderSpeedupActivationPopup")
        .Field("uiPopup", &UILeaderSpeedupActivationPopup::_uiPopup);
}

void UILeaderSpeedupActivationPopup::Show() {
    platform::Popup* popup = _uiPopup.Get();
    if (popup == nullptr) {
        popup = GetGameObject().GetComponent<platform::Popup>();
    }
    // With neither a bound reference nor a Popup on the component's own node, the call does
    // nothing.
    if (popup != nullptr) {
        popup->Show();
    }
}

}  // namespace brevok::Abilities::UI
