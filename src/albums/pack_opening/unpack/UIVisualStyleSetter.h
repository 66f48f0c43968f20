// The drawn pack of the unpack stage in the style of the pack being opened: the base, the base's
// back, the closed top and the opened top take the style's four sprites. Template fields:
// "basePackImage", "baseBackPackImage", "topClosedPackImage", "topOpenedPackImage" (Images).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
struct StickersPackStyleConfig;
}

namespace brevok::App::Albums::PackOpening {

class UIVisualStyleSetter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Missing images are skipped.
    void SetStyle(const StickersPackStyleConfig& style);

private:
    platform::Ref<platform::Image> _basePackImage;
    platform::Ref<platform::Image> _baseBackPackImage;
    platform::Ref<platform::Image> _topClosedPackImage;
    platform::Ref<platform::Image> _topOpenedPackImage;
};

}  // namespace brevok::App::Albums::PackOpening
