/*
 * Dresses the package for a style and passes the open and card steps on to the opener. Show
 * prepares the halves, counter and background together, while OpenPackage and ShowCards only
 * forward. Each part is looked up on its own, so a missing one is skipped and the others still
 * update.
 */
#include "skins/boosters/screen/UIBoosterPackage.h"

#include <fmt/format.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/boosters/BoosterStylesConfig.h"
#include "skins/boosters/screen/UIPackageOpener.h"

namespace brevok::Boosters {

void UIBoosterPackage::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIBoosterPackage>("UIBoosterPackage")
        .Field("uiPackageOpener", &UIBoosterPackage::_uiPackageOpener)
        .Field("boostersCounter", &UIBoosterPackage::_boostersCounter)
        .Field("background", &UIBoosterPackage::_background);
}

void UIBoosterPackage::Show(const BoosterStyleConfig& style, int count) {
    if (UIPackageOpener* opener = _uiPackageOpener.Get()) {
        // The opener is cleared before it gets the new halves, so the sprites set next are not
        // touched by that reset.
        opener->Clear();
        const OpenPartsData& parts = style.BoosterPackageSpritesContainers();
        opener->SetPackageSprites(parts.UpperPackagePart(), parts.LowePackagePart());
    }
    if (platform::Text* counter = _boostersCounter.Get()) {
        counter->SetText(fmt::format("x{0}", count));
        // The text is written even when hidden: a count of 3 shows "x3", while 1 writes "x1" and
        // switches the counter's object off.
        counter->GetGameObject().SetActive(count > 1);
    }
    SetBackgroundSprite(style);
}

void UIBoosterPackage::OpenPackage() {
    if (UIPackageOpener* opener = _uiPackageOpener.Get()) {
        opener->Open();
    }
}

void UIBoosterPackage::ShowCards() {
    if (UIPackageOpener* opener = _uiPackageOpener.Get()) {
        opener->ShowCards();
    }
}

// Changes only the image's colour; its sprite stays as it is.
void UIBoosterPackage::SetBackgroundSprite(const BoosterStyleConfig& style) {
    if (platform::Image* background = _background.Get()) {
        background->SetColor(style.BackgroundColor());
    }
}

}  // namespace brevok::Boosters
