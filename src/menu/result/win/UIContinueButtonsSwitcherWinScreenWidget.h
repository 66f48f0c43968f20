// The continue button's caption: "no, thanks" beside a multiply offer, "next" otherwise. Parts:
// "next", "nothanks".
#pragma once

#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Menu {

class UIContinueButtonsSwitcherWinScreenWidget final : public UIBaseWinScreenWidget {
public:
    static void Register(platform::ComponentRegistry& registry);
    void OnShowStarted(IWinScreenController& controller) override;
};

}  // namespace brevok::Menu
