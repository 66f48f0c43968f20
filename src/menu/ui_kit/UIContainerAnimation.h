// Pops a container in from zero scale: created, it notes the container's scale and shrinks it to 0;
// Run scales it back over showAnimationDuration after showAnimationDelay (on unscaled time when
// ignoreTimeScale) and then calls every completion handed to Run since the last start, in order.
// A Run while one plays starts over from zero scale. Template fields: container (node path, empty
// for this node), showAnimationDuration, showAnimationDelay, showAnimationEase, ignoreTimeScale.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::UIKit {

class UIContainerAnimation final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void Run(std::function<void()> complete = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] platform::Transform* Container() const;

    std::string _container;
    float _showAnimationDuration = 0.3f;
    float _showAnimationDelay = 0.0f;
    std::string _showAnimationEase = "OutBack";
    bool _ignoreTimeScale = true;
    platform::Sequence _showSequence;
    glm::vec2 _targetScale{1.0f, 1.0f};
    std::vector<std::function<void()>> _completions;
};

}  // namespace brevok::UIKit
