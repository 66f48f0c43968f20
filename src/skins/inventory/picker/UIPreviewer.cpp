/*
 * Sends a skin to the sample images that suit its type. UpdateContent narrows the base skin to the
 * game's own class, switches on the type and draws through two helpers that skip unset images, so
 * a template may leave some out. Sprites and tints are written by separate cases, so a building, a
 * fighter and a colour skin shown in turn add up in the same preview.
 */
#include "skins/inventory/picker/UIPreviewer.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "skins/inventory/ui/UIBaseInventoryItemWidget.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {
namespace {

// The skin holds a bare sprite name; ImagePath turns it into the name the image is given.
void ShowSprite(platform::Image* image, const std::string& sprite) {
    if (image != nullptr) {
        image->SetSpriteName(UIBaseInventoryItemWidget::ImagePath(sprite));
    }
}

void Tint(platform::Image* image, platform::Color color) {
    if (image != nullptr) {
        image->SetColor(color);
    }
}

}  // namespace

void UIPreviewer::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPreviewer>(registry, "UIPreviewer")
        .Field("targetGroups", &UIPreviewer::_targetGroups)
        .Field("leftBuilding", &UIPreviewer::_leftBuilding)
        .Field("rightBuilding", &UIPreviewer::_rightBuilding)
        .Field("fighter0", &UIPreviewer::_fighter0)
        .Field("fighter1", &UIPreviewer::_fighter1)
        .Field("fighter2", &UIPreviewer::_fighter2)
        .Field("leftCountry", &UIPreviewer::_leftCountry)
        .Field("rightCountry", &UIPreviewer::_rightCountry);
}

// This overload hides the base's Construct, so the base is called by name to receive the skin
// system.
void UIPreviewer::Construct(Quenby::SkinSystem::SkinSystem& skinSystem, Skins::SkinsManager& skinsManager) {
    UIPreviewerWidget::Construct(skinSystem);
    _skinsManager = &skinsManager;
}

// A skin that is not a BrevokSkin leaves the preview as it was.
void UIPreviewer::UpdateContent(Quenby::SkinSystem::Skin& skin) {
    const auto* gameSkin = dynamic_cast<const Skins::BrevokSkin*>(&skin);
    if (gameSkin == nullptr) {
        return;
    }
    switch (skin.GetSkinType()) {
        case Quenby::SkinSystem::SkinType::Building:
            ShowSprite(_leftBuilding.Get(), gameSkin->Sprite());
            ShowSprite(_rightBuilding.Get(), gameSkin->Sprite());
            break;
        case Quenby::SkinSystem::SkinType::Fighter:
            for (platform::Image* image : {_fighter0.Get(), _fighter1.Get(), _fighter2.Get()}) {
                ShowSprite(image, gameSkin->Sprite());
            }
            break;
        case Quenby::SkinSystem::SkinType::Color:
            // The type tag alone does not give a palette: the lookup needs the ColorSkin object
            // and the manager. If either is absent the images keep their present tints.
            if (const auto* color = dynamic_cast<const Skins::ColorSkin*>(gameSkin);
                color != nullptr && _skinsManager != nullptr) {
                // One lookup serves seven images: five take the base colour and the two countries
                // the area colour.
                const Gameplays::ColorPalette palette = _skinsManager->GetColorBySkin(*color);
                for (platform::Image* image :
                     {_leftBuilding.Get(), _rightBuilding.Get(), _fighter0.Get(), _fighter1.Get(), _fighter2.Get()}) {
                    Tint(image, palette.Base.Color);
                }
                Tint(_leftCountry.Get(), palette.Area.Color);
                Tint(_rightCountry.Get(), palette.Area.Color);
            }
            break;
        default:
            break;
    }
}

}  // namespace brevok::Inventory
