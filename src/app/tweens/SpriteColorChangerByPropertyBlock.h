// Tints a set of sprite renderers through each one's material colour, leaving their own colours
// (and whatever else draws with the same look) as they are.
#pragma once

#include "app/tweens/SpriteColorChangerBase.h"

namespace app {

class SpriteColorChangerByPropertyBlock final : public SpriteColorChangerBase {
public:
    SpriteColorChangerByPropertyBlock(platform::TweenManager& tweens,
                                      std::vector<platform::SpriteRenderer*> renderers);

protected:
    void Apply(platform::SpriteRenderer& renderer, const glm::vec4& color) override;
};

}  // namespace app
