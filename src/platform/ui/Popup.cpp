/*
 * Destroys the popup's object after hiding, when its flag says so.
 */
#include "platform/ui/Popup.h"

#include "platform/scene/GameObject.h"

namespace platform {

void Popup::OnHidden() {
    if (_destroyAfterHide) {
        Destroy(GetGameObject());
    }
}

}  // namespace platform
