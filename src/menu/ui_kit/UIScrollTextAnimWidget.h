// A marquee: while enabled, a one-line text scrolls from just outside its container's right edge to
// just outside its left edge at scrollSpeed units a second, pauses clamp(t x pauseFactor, minPause,
// maxPause) after each pass of t seconds and starts again, forever. Template fields: text (node path
// of the text), container (node path of the clipping container), scrollSpeed, pauseFactor,
// minPause, maxPause.
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::UIKit {

class UIScrollTextAnimWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The pass's half distance d, its duration and the pause after it for these widths.
    struct Pass {
        float Distance = 0.0f;
        float Duration = 0.0f;
        float Pause = 0.0f;
    };
    [[nodiscard]] Pass PassFor(float textWidth, float containerWidth) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartLoop();

    std::string _text;
    std::string _containerRectTransform;
    float _scrollSpeed = 120.0f;
    float _pauseFactor = 0.3f;
    float _minPause = 0.4f;
    float _maxPause = 4.0f;
    platform::Sequence _sequence;
};

}  // namespace brevok::UIKit
