/*
 * Tints two images found by node path, looked up afresh on each call, so a changed hierarchy needs
 * no cache update.
 */
#include "menu/ui_kit/UIAirplane.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace brevok::UIKit {

void UIAirplane::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIAirplane>("UIAirplane")
        .Field("mainImage", &UIAirplane::_mainImage)
        .Field("addImage", &UIAirplane::_addImage);
}

void UIAirplane::SetColor(platform::Color mainColor, platform::Color addColor) {
    Tint(_mainImage, mainColor);
    Tint(_addImage, addColor);
}

void UIAirplane::Tint(const std::string& path, platform::Color color) {
    // An empty path means this node. A path that finds nothing, or a node without an image, is
    // skipped silently, and the other image is still tinted.
    platform::GameObject* node = path.empty() ? &GetGameObject() : GetGameObject().Find(path);
    if (platform::Image* image = node != nullptr ? node->GetComponent<platform::Image>() : nullptr) {
        image->SetColor(color);
    }
}

}  // namespace brevok::UIKit
