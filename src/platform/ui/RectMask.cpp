/*
 * Uses the node's own RectTransform, which is added if missing.
 */
#include "platform/ui/RectMask.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Rect RectMask::ClipRect() const {
    return RectTransform::Of(GetGameObject()).WorldRect();
}

}  // namespace platform
