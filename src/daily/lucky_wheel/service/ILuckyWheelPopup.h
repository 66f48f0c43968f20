// What the wheel service asks of the popup "UILuckyWheelPopup": the component on the popup's root
// that shows the day's sectors and takes a new layout when the day changes. Main thread only.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardConfig;

using LuckyWheelSectors = std::vector<const LuckyWheelRewardConfig*>;

class ILuckyWheelPopup {
public:
    static constexpr std::string_view POPUP_NAME = "UILuckyWheelPopup";

    virtual ~ILuckyWheelPopup() = default;
    // Shows the sectors in wheel order for placement (its text); onHidden runs once the popup has hidden.
    virtual void Show(LuckyWheelSectors sectors, std::string_view placement,
                      std::function<void()> onHidden) = 0;
    // A new layout: applied at once without a running spin, else after it.
    virtual void UpdatePopup(LuckyWheelSectors sectors) = 0;
};

}  // namespace brevok::App::LuckyWheel
