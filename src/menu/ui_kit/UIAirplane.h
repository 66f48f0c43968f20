// A plane icon of the reinforcement popups: SetColor tints its main and additional images.
// Template fields: mainImage, addImage (node paths; empty is the plane's own node).
#pragma once

#include <string>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::UIKit {

class UIAirplane final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);
    void SetColor(platform::Color mainColor, platform::Color addColor);

private:
    void Tint(const std::string& path, platform::Color color);

    std::string _mainImage;
    std::string _addImage;
};

}  // namespace brevok::UIKit
