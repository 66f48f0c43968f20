#include "app/tweens/SpriteColorChangerByPropertyBlock.h"

#include <utility>

#include "platform/render/SpriteRenderer.h"

namespace app {

SpriteColorChangerByPropertyBlock::SpriteColorChangerByPropertyBlock(
    platform::TweenManager& tweens, std::vector<platform::SpriteRenderer*> renderers)
    : SpriteColorChangerBase(tweens, std::move(renderers)) {}

void SpriteColorChangerByPropertyBlock::Apply(platform::SpriteRenderer& renderer, const glm::vec4& color) {
    renderer.SetMaterialColor(platform::Color::FromVector(color));
}

}  // namespace app
