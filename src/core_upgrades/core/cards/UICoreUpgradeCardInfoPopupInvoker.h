// Shows a short warning popup (the translated "infoPopupString" for "duration" seconds) whenever its
// state presenter is clicked; the popup is not awaited. Fields: "statePresenter", "infoPopupString",
// "duration".
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Localization;
}

namespace brevok::Menu {
class InfoPopupService;
}

namespace brevok::CoreUpgrades {

class UICoreUpgradeCardStatePresenter;

class UICoreUpgradeCardInfoPopupInvoker final : public platform::Component {
public:
    void Construct(Menu::InfoPopupService& infoPopupService, platform::Localization& localization) {
        _infoPopupService = &infoPopupService;
        _localization = &localization;
    }

    void OnClicked();

    platform::Ref<UICoreUpgradeCardStatePresenter> _statePresenter;
    std::string _infoPopupString;
    float _duration = 2.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Menu::InfoPopupService* _infoPopupService = nullptr;
    platform::Localization* _localization = nullptr;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::CoreUpgrades
