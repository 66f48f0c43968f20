// A sticker's icon and title on an open card. Template fields: "iconImage" (Image), "titleText"
// (Text; shows the sticker's title term).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
struct StickerConfig;
}

namespace brevok::App::Albums::UI {

class UIStickerInfoItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void SetData(const StickerConfig& config);
    // Removes the icon; the title stays as it was.
    void ClearData();

private:
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Text> _titleText;
};

}  // namespace brevok::App::Albums::UI
