#include "app/tweens/SpriteColorChanger.h"

#include <utility>

#include "platform/render/SpriteRenderer.h"

namespace app {

SpriteColorChanger::SpriteColorChanger(platform::TweenManager& tweens,
                                       std::vector<platform::SpriteRenderer*> renderers)
    : SpriteColorChangerBase(tweens, std::move(renderers)) {}

void SpriteColorChanger::Apply(platform::SpriteRenderer& renderer, const glm::vec4& color) {
    renderer.SetColor(platform::Color::FromVector(color));
}

}  // namespace app
