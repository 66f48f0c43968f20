// A card's button: a click raises Clicked and, when "invokeUpgradeRequestOnClick" is set, asks for
// the card's upgrade at the card's price, paid as "costType" (the buy button: SOFT). With the flag
// off only Clicked is raised (the mini shop or an info popup hangs on it). Fields:
// "invokeUpgradeRequestOnClick", "costType" (the ECostType value), "button".
#pragma once

#include "core_upgrades/core/cards/widgets/BaseUICoreUpgradeCardWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace brevok::CoreUpgrades::Widgets {

class UICoreUpgradeCardButtonWidget final : public BaseUICoreUpgradeCardWidget {
public:
    // What a click does, as the button's Clicked delivers it.
    void OnClick();

    bool _invokeUpgradeRequestOnClick = false;
    app::ECostType _costType = app::ECostType::SOFT;
    platform::Ref<platform::Button> _button;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::CoreUpgrades::Widgets
