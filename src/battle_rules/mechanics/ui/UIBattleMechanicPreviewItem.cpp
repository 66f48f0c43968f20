/*
 * Turns a sprite key into an image path and puts that path on the icon's image. The path is also
 * kept as text, so it can be read back whether or not there is an image to show it.
 */
#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewItem.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace brevok::Gameplays::BattleMechanics::UI {

void UIBattleMechanicPreviewItem::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattleMechanicPreviewItem>(registry, "UIBattleMechanicPreviewItem")
        .Field("iconImage", &UIBattleMechanicPreviewItem::_iconImage)
        .Field("spriteFolder", &UIBattleMechanicPreviewItem::_spriteFolder);
}

// The folder and key are joined without a separator, so spriteFolder has to end in a slash. The
// empty key is returned as it is, else it would become the path "images/mechanics/.png".
std::string UIBattleMechanicPreviewItem::SpritePath(std::string_view spriteKey) const {
    if (spriteKey.empty() || spriteKey.find('/') != std::string_view::npos) {
        return std::string(spriteKey);
    }
    return _spriteFolder + std::string(spriteKey) + ".png";
}

void UIBattleMechanicPreviewItem::SetPreviewSprite(std::string_view spriteKey) {
    _sprite = SpritePath(spriteKey);
    platform::Image* image = _iconImage.Get();
    if (image == nullptr) {
        image = GetGameObject().GetComponent<platform::Image>();
    }
    if (image != nullptr) {
        image->SetSpriteName(_sprite);
    }
}

}  // namespace brevok::Gameplays::BattleMechanics::UI
