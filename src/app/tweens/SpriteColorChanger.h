// Tints a set of sprite renderers by setting each one's own colour.
#pragma once

#include "app/tweens/SpriteColorChangerBase.h"

namespace app {

class SpriteColorChanger final : public SpriteColorChangerBase {
public:
    SpriteColorChanger(platform::TweenManager& tweens, std::vector<platform::SpriteRenderer*> renderers);

protected:
    void Apply(platform::SpriteRenderer& renderer, const glm::vec4& color) override;
};

}  // namespace app
