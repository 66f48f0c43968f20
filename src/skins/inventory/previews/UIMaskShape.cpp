/*
 * Keeps the enabled flag and the optional highlight node in step whenever the shape is switched.
 */
#include "skins/inventory/previews/UIMaskShape.h"

#include "platform/scene/GameObject.h"

namespace brevok::Inventory {

void UIMaskShape::SetShapeEnabled(bool enabled) {
    _enabled = enabled;
    if (platform::GameObject* highlight = _highlight.Get(); highlight != nullptr) {
        highlight->SetActive(enabled);
    }
}

}  // namespace brevok::Inventory
