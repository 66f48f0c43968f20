// One icon of a stage's preview group: a difficulty or a mechanic. Icons are sprite keys of the
// mechanics' preview config; a bare key names an image of the sprite folder ("mechanic_turret" is
// images/mechanics/mechanic_turret.png), a key with a folder is an image path as it stands. Template
// fields: iconImage (the Image; else the object's own), spriteFolder. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Image;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays::BattleMechanics::UI {

class UIBattleMechanicPreviewItem final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // Shows the sprite the key names; an empty key shows none.
    void SetPreviewSprite(std::string_view spriteKey);
    // The image path shown now.
    [[nodiscard]] const std::string& PreviewSprite() const { return _sprite; }
    // The image path a sprite key names.
    [[nodiscard]] std::string SpritePath(std::string_view spriteKey) const;

private:
    platform::Ref<platform::Image> _iconImage;
    std::string _spriteFolder = "images/mechanics/";
    std::string _sprite;
};

}  // namespace brevok::Gameplays::BattleMechanics::UI
