/*
 * Transforms a node's points to screen space and queues them as one polyline.
 */
#include "platform/ui/UiLineRenderer.h"

#include <cmath>

#include "platform/render/DrawQueue.h"
#include "platform/scene/Transform.h"

namespace platform {

UiLineRenderer::UiLineRenderer() {
    _raycastTarget = false;
}

void UiLineRenderer::Draw(UiDrawContext& context) {
    if (_points.size() < 2 || context.queue == nullptr) {
        return;
    }
    const Transform& transform = GetTransform();
    // Clearing keeps the vector's capacity for the next draw.
    _screenPoints.clear();
    for (const glm::vec2& point : _points) {
        _screenPoints.push_back(transform.TransformPoint(point));
    }
    DrawStyle style = context.style;
    style.color = DrawColor(context);
    // Only the x scale sets the width, made positive for mirrored nodes: width 4 at scale -2 draws
    // 8.
    context.queue->DrawPolyline(_screenPoints, _lineWidth * std::fabs(transform.LossyScale().x), style);
}

}  // namespace platform
