// The contract of the four region rush popups: Show (placement for the analytics handler, and the
// completion with the popup's bool result, called once), Hide (closed by code: placement
// "triggered"), and Hidden once the popup has finished hiding. UIBaseRegionRushWidget is a part of a
// popup that refreshes itself: OnShowRequested at show start, OnShown when fully shown, OnHidden when
// hidden, in the popup's array order.
#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace brevok::RegionRush::UI {

class UIBaseRegionRushPopup : public platform::Component {
public:
    static constexpr std::string_view PlacementClick = "click";
    static constexpr std::string_view PlacementTriggered = "triggered";

    virtual void Show(std::string_view placement, std::function<void(bool)> completed) = 0;
    virtual void Hide() = 0;

    platform::Event<> Hidden;
};

class UIBaseRegionRushWidget : public platform::Component {
public:
    virtual void OnShowRequested() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
};

}  // namespace brevok::RegionRush::UI
