// The base of the main menu's secondary buttons (quests, battle pass, region rush, daily features):
// ChangeActiveState shows or hides the button, through the canvas group on its node (alpha 1 or 0,
// interactable and blocking touches with it) when showHideCanvasGroup is set, else by activating
// or deactivating its node. The first call always applies; later ones only when the state changes
// or when forced. Template field: showHideCanvasGroup.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
}

namespace brevok::UIKit {

class UIBaseSecondaryButton : public platform::Component {
public:
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void ChangeActiveState(bool isActive, bool force = false);

protected:
    template <class T>
    static platform::ComponentRegistration<T>& RegisterFields(
        platform::ComponentRegistration<T>& registration) {
        return registration.Field("showHideCanvasGroup", &UIBaseSecondaryButton::_showHideCanvasGroup);
    }

private:
    bool _showHideCanvasGroup = false;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    bool _initialized = false;
    bool _isActive = false;
};

}  // namespace brevok::UIKit
