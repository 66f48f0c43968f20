// One coloured segment of a domination bar: SetVisual tints its image. Template field: _image.
#pragma once

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Image;
}  // namespace platform

namespace brevok::App::DailyOperations::UI {

class UIDominationProgressBarSegment final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Sets the image's colour; nothing without an image.
    void SetVisual(platform::Color color);

private:
    platform::Ref<platform::Image> _image;
};

}  // namespace brevok::App::DailyOperations::UI
