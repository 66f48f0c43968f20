// A set's icon, title and colour, as set cards, the sets popup and the set rewards popup show them.
// Template fields: "icon" (Image), "title" (Text), "coloredBack" (Image tinted with the set colour).
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace brevok::App::Albums {
struct StickersSetConfig;
}

namespace brevok::App::Albums::UI {

class UIStickersSetInfoItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The set's icon sprite, its title term and its title colour on the back.
    void SetData(const StickersSetConfig& config);
    // No sprite, an empty title and a fully transparent black back.
    void ResetData();

private:
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Text> _titleText;
    platform::Ref<platform::Image> _coloredBackImage;
};

}  // namespace brevok::App::Albums::UI
