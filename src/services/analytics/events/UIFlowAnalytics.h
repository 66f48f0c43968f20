// Analytics of the UI flow: clicks, popups, flow nodes and views, sent as "ui_flow" (mask 44).
// Tracking is switched off in this build (TRACK_ENABLED), so the trackers return at once; the last
// placement is still kept for the UI code that asks for it.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/UIFlowAnalyticsEventData.h"

namespace Dravik::Analytics {

class UIFlowAnalytics final {
public:
    static constexpr bool TRACK_ENABLED = false;
    static constexpr bool TRACK_NODE_ENTER = true;
    static constexpr bool TRACK_NODE_EXIT = false;

    using Inject = platform::di::Inject<Analytic&>;
    explicit UIFlowAnalytics(Analytic& analytic) : _analytic(analytic) {}

    // Sends the record as "ui_flow" with common data, whatever the switches say.
    void TrackEvent(const UIFlowAnalyticsEventData& eventData);

    // The trackers below send nothing while TRACK_ENABLED is off.
    void TrackButtonClick(std::string_view id, std::string_view placement);
    void TrackFlowPopupEnter(std::string_view id, std::string_view placement);
    void TrackFlowPopupExit(std::string_view id, std::string_view placement);
    void TrackFlowNodeEnter(std::string_view nodeName, std::string_view placement);
    void TrackFlowNodeExit(std::string_view nodeName, std::string_view placement);
    void TrackFlowViewEnter(std::string_view containerName, std::string_view id, std::string_view placement);
    void TrackFlowViewExit(std::string_view containerName, std::string_view id, std::string_view placement);

    void SaveLastPlacement(std::string_view placement) { _lastPlacement = placement; }
    [[nodiscard]] const std::string& LastPlacement() const { return _lastPlacement; }
    // The view's own placement unless it is empty, else the last placement.
    [[nodiscard]] std::string_view ChoosePlacement(std::string_view viewPlacement) const {
        return viewPlacement.empty() ? std::string_view(_lastPlacement) : viewPlacement;
    }

private:
    void Send(std::string_view id, std::string_view action, std::string_view type, std::string_view placement);

    Analytic& _analytic;
    std::string _lastPlacement;
};

}  // namespace Dravik::Analytics
