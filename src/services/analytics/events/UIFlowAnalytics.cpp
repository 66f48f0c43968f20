/*
 * Builds "ui_flow" events from clicks and from popups, nodes and views being entered or left. The
 * Track methods for these fix the action and mostly the type, then pass through Send, which
 * applies the main switch and chooses the placement.
 */
#include "services/analytics/events/UIFlowAnalytics.h"

namespace Dravik::Analytics {

// Sends a ready record as it is: a direct call skips both the TRACK_ENABLED switch and
// ChoosePlacement.
void UIFlowAnalytics::TrackEvent(const UIFlowAnalyticsEventData& eventData) {
    _analytic.TrackEvent("ui_flow", AnalyticMask(44), &eventData, true);
}

void UIFlowAnalytics::Send(std::string_view id, std::string_view action, std::string_view type,
                           std::string_view placement) {
    if constexpr (TRACK_ENABLED) {
        TrackEvent(UIFlowAnalyticsEventData{std::string(id), std::string(action), std::string(type),
                                            std::string(ChoosePlacement(placement))});
    }
}

void UIFlowAnalytics::TrackButtonClick(std::string_view id, std::string_view placement) {
    Send(id, "click", "button", placement);
}

void UIFlowAnalytics::TrackFlowPopupEnter(std::string_view id, std::string_view placement) {
    Send(id, "enter", "popup", placement);
}

void UIFlowAnalytics::TrackFlowPopupExit(std::string_view id, std::string_view placement) {
    Send(id, "exit", "popup", placement);
}

void UIFlowAnalytics::TrackFlowNodeEnter(std::string_view nodeName, std::string_view placement) {
    // A node event needs this switch and the one in Send; both are settled at compile time.
    if constexpr (TRACK_NODE_ENTER) {
        Send(nodeName, "enter", "node", placement);
    }
}

void UIFlowAnalytics::TrackFlowNodeExit(std::string_view nodeName, std::string_view placement) {
    if constexpr (TRACK_NODE_EXIT) {
        Send(nodeName, "exit", "node", placement);
    }
}

void UIFlowAnalytics::TrackFlowViewEnter(std::string_view containerName, std::string_view id,
                                         std::string_view placement) {
    // The container name becomes the type: container "tabs" with id "shop" sends id "shop", action
    // "enter", type "tabs". Note the swapped order of the two names.
    Send(id, "enter", containerName, placement);
}

void UIFlowAnalytics::TrackFlowViewExit(std::string_view containerName, std::string_view id,
                                        std::string_view placement) {
    Send(id, "exit", containerName, placement);
}

}  // namespace Dravik::Analytics
