// "UIBoosterInfoPopup": what a booster may give, row by row with amounts and drop chances, and how
// far its guaranteed fragments are. Show builds the booster's info, fills both tables, then shows
// the popup. Fields: "popup" (its own Popup when not set), "chancesTableWidget" (a
// UIChancesTableWidget), "guaranteedTableWidget" (a UIGuaranteedTableWidget).
#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class Popup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Boosters {

class BoosterInfoDataProvider;
class UIChancesTableWidget;
class UIGuaranteedTableWidget;

class UIBoosterInfoPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIBoosterInfoPopup";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(BoosterInfoDataProvider& infoData) { _infoData = &infoData; }

    // Nothing before injection; the info provider's errors reach the caller with the popup unshown.
    void Show(std::string_view boosterId);

private:
    platform::Popup* GetPopup();

    platform::Ref<platform::Popup> _popup;
    platform::Ref<UIChancesTableWidget> _chancesTableWidget;
    platform::Ref<UIGuaranteedTableWidget> _guaranteedTableWidget;
    BoosterInfoDataProvider* _infoData = nullptr;
};

}  // namespace brevok::Boosters
