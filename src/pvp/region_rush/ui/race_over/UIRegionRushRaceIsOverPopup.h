// The race-over popup ("RegionRushRaceIsOverPopup"): the race ended unwon (a rival finished first,
// or the day ended during the stage). The window stays owed while it shows and is settled when it
// has hidden. Completes true on close, false when hidden from outside, once per showing. The back
// button does not close it. Template fields: closeButton, popupAnalyticsHandler.
#pragma once

#include <functional>
#include <string_view>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "pvp/region_rush/ui/UIBaseRegionRushPopup.h"

namespace platform {
class Button;
class Popup;
}  // namespace platform
namespace Dravik::Analytics {
class UIContainerAnalyticsHandler;
}
namespace brevok::RegionRush {
class RegionRushRaceIsOverController;
}

namespace brevok::RegionRush::UI {

class UIRegionRushRaceIsOverPopup final : public UIBaseRegionRushPopup {
public:
    static constexpr std::string_view POPUP_NAME = "RegionRushRaceIsOverPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(RegionRushRaceIsOverController& raceIsOver) {
        _regionRushRaceIsOverController = &raceIsOver;
    }

    void Show(std::string_view placement, std::function<void(bool)> completed) override;
    void Hide() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Close(bool result, std::string_view placement);

    platform::Ref<platform::Button> _closeButton;
    platform::Ref<Dravik::Analytics::UIContainerAnalyticsHandler> _popupAnalyticsHandler;
    platform::Ref<platform::Popup> _popup;
    RegionRushRaceIsOverController* _regionRushRaceIsOverController = nullptr;
    std::function<void(bool)> _completed;
    platform::SubscriptionId _clicked = 0;
    platform::SubscriptionId _hideFinished = 0;
};

}  // namespace brevok::RegionRush::UI
