// Shows the icon of the booster that a game placement gives (a PvP win, a PvP league reward),
// once injected and enabled and again at every enable: found, the widget is shown (alpha 1, in
// the layout); otherwise hidden (alpha 0, ignored by the layout). Other placements are logged.
// Template fields: "boosterPlacement" (the placement's value: 100 a PvP win, 110 a league reward),
// "boosterIcon", "canvasGroup", "layoutElement".
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "skins/boosters/BoosterPlacementsConfig.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
class LayoutElement;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Boosters {

class BoosterConfig;
class BoosterConfigurator;
class UIBoosterIcon;

class UIBoosterIconPresenter final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BoosterConfigurator& boosterConfigurator);

    [[nodiscard]] EBoosterPlacement BoosterPlacement() const { return _boosterPlacement; }
    void SetBoosterPlacement(EBoosterPlacement placement) { _boosterPlacement = placement; }

    platform::Ref<UIBoosterIcon> _boosterIcon;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<platform::LayoutElement> _layoutElement;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    bool TryGetBoosterConfig(const BoosterConfig*& config) const;
    void SetActiveState(bool isActive);

    EBoosterPlacement _boosterPlacement = EBoosterPlacement::NONE;
    BoosterConfigurator* _boosterConfigurator = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::Boosters
