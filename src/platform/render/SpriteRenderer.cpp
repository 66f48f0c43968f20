/*
 * Skips an invalid sprite; otherwise queues it with a copy of the caller's style whose colour is
 * multiplied by the renderer's own draw colour.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/DrawQueue.h"

namespace platform {

void SpriteRenderer::Draw(DrawQueue& queue, glm::vec2 center, glm::vec2 size, float rotationDegrees,
                          const DrawStyle& style) const {
    if (!_sprite.IsValid()) {
        return;
    }
    DrawStyle tinted = style;
    tinted.color = DrawColor().Tinted(style.color);
    queue.DrawSprite(_sprite, center, size, rotationDegrees, tinted);
}

}  // namespace platform
