#include "app/tweens/SpriteColorChangerBase.h"

#include <utility>

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"

namespace app {

SpriteColorChangerBase::SpriteColorChangerBase(platform::TweenManager& tweens,
                                               std::vector<platform::SpriteRenderer*> renderers)
    : _tweens(tweens), _renderers(std::move(renderers)) {
    for (const platform::SpriteRenderer* renderer : _renderers) {
        if (renderer != nullptr) {
            _currentColor = renderer->GetColor().ToVector();
            break;
        }
    }
}

SpriteColorChangerBase::~SpriteColorChangerBase() {
    _tweens.Kill(platform::TweenTag(this));
}

void SpriteColorChangerBase::SetColor(const glm::vec4& color) {
    _currentColor = color;
    for (platform::SpriteRenderer* renderer : _renderers) {
        if (renderer != nullptr) {
            Apply(*renderer, color);
        }
    }
}

platform::Tween SpriteColorChangerBase::TweenColor(const glm::vec4& target, float duration) {
    return _tweens
        .To([this] { return _currentColor; }, [this](const glm::vec4& color) { SetColor(color); }, target,
            duration)
        .SetTarget(platform::TweenTag(this));
}

}  // namespace app
