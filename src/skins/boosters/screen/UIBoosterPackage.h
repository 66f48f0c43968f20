// The package on the opening screen: its two halves and particles (the opener), the count of
// boosters opened together ("x3", shown only for more than one) and the screen background tinted
// with the style's colour. Fields: "uiPackageOpener", "boostersCounter" (a Text), "background" (an Image).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Image;
class Text;
}  // namespace platform

namespace brevok::Boosters {

class BoosterStyleConfig;
class UIPackageOpener;

class UIBoosterPackage final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Puts the package back together in the style with the counter for count boosters.
    void Show(const BoosterStyleConfig& style, int count);
    void OpenPackage();
    void ShowCards();
    void SetBackgroundSprite(const BoosterStyleConfig& style);

    [[nodiscard]] UIPackageOpener* Opener() const { return _uiPackageOpener.Get(); }
    [[nodiscard]] platform::Text* BoostersCounter() const { return _boostersCounter.Get(); }
    [[nodiscard]] platform::Image* Background() const { return _background.Get(); }

private:
    platform::Ref<UIPackageOpener> _uiPackageOpener;
    platform::Ref<platform::Text> _boostersCounter;
    platform::Ref<platform::Image> _background;
};

}  // namespace brevok::Boosters
