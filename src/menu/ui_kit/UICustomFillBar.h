// A fill bar that slides its fill image: Fill(value) puts the image at local x = (v - 1) x its width
// captured when created, v being value held inside the filling limits (0 slides it fully out to the
// left, 1 puts it at rest); with the gradient on, the image takes the colour at 1 - value between
// gradientStart (at 0) and gradientEnd (at 1). Template fields: fillBar (node path of the image),
// useGradient, gradientStart, gradientEnd, fillingLimit (lower, upper).
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
class Image;
}  // namespace platform

namespace brevok::UIKit {

class UICustomFillBar final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void Fill(float value);
    [[nodiscard]] float StartWidth() const { return _startWidth; }
    // The gradient's colour at t in [0, 1].
    [[nodiscard]] platform::Color GradientAt(float t) const;

protected:
    void Awake() override;

private:
    std::string _fillBar;
    bool _useGradient = false;
    platform::Color _gradientStart{255, 255, 255, 255};
    platform::Color _gradientEnd{255, 255, 255, 255};
    glm::vec2 _fillingLimit{0.0f, 1.0f};
    platform::Image* _image = nullptr;
    float _startWidth = 0.0f;
};

}  // namespace brevok::UIKit
