// The ribbon's caption: "stage complete" unless the level's last stage was won. Parts: "stage", "level".
#pragma once

#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Menu {

class UIRibbonWinScreenWidget final : public UIBaseWinScreenWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void OnShowStarted(IWinScreenController& controller) override;
};

}  // namespace brevok::Menu
