// The skins picker's sample images: a building skin's sprite on both building images, a fighter
// skin's on the three fighter images, and a colour skin's palette tinting the buildings and
// fighters with its base colour and the two country images with its area colour; other skins
// change nothing. Template fields: the previewer's targetGroups, leftBuilding, rightBuilding,
// fighter0, fighter1, fighter2, leftCountry, rightCountry (Image nodes). Main thread only.
#pragma once

#include "platform/scene/Ref.h"
#include "skins/inventory/previews/UIPreviewerWidget.h"

namespace platform {
class ComponentRegistry;
class Image;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Skins {
class SkinsManager;
}

namespace brevok::Inventory {

class UIPreviewer final : public UIPreviewerWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Quenby::SkinSystem::SkinSystem& skinSystem, Skins::SkinsManager& skinsManager);

    void UpdateContent(Quenby::SkinSystem::Skin& skin) override;

    platform::Ref<platform::Image> _leftBuilding;
    platform::Ref<platform::Image> _rightBuilding;
    platform::Ref<platform::Image> _fighter0;
    platform::Ref<platform::Image> _fighter1;
    platform::Ref<platform::Image> _fighter2;
    platform::Ref<platform::Image> _leftCountry;
    platform::Ref<platform::Image> _rightCountry;

private:
    Skins::SkinsManager* _skinsManager = nullptr;
};

}  // namespace brevok::Inventory
