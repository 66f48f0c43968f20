// What both sprite colour changers share: a set of sprite renderers, the colour they are given
// and the tween of it. The colour starts opaque white, or as the first renderer's colour when
// there is one. The changers differ only in where they put the colour on each renderer.
//
// Renderers are held by pointer and must outlive the changer; null entries are skipped. Its
// colour tweens have the changer as their target and die with it. Main thread only.
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/render/RenderFwd.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace app {

class SpriteColorChangerBase {
public:
    virtual ~SpriteColorChangerBase();
    SpriteColorChangerBase(const SpriteColorChangerBase&) = delete;
    SpriteColorChangerBase& operator=(const SpriteColorChangerBase&) = delete;

    // The colour last set, RGBA in 0..1.
    [[nodiscard]] const glm::vec4& CurrentColor() const { return _currentColor; }
    // Keeps color as the current colour and puts it on every renderer.
    void SetColor(const glm::vec4& color);
    // Tweens the current colour to target over duration seconds, setting it at every step.
    platform::Tween TweenColor(const glm::vec4& target, float duration);

protected:
    SpriteColorChangerBase(platform::TweenManager& tweens, std::vector<platform::SpriteRenderer*> renderers);

    virtual void Apply(platform::SpriteRenderer& renderer, const glm::vec4& color) = 0;

private:
    platform::TweenManager& _tweens;
    std::vector<platform::SpriteRenderer*> _renderers;
    glm::vec4 _currentColor{1.0f};
};

}  // namespace app
