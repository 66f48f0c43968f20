// Beside a popup (or any view): reports its shows and hides to the UI-flow analytics under a current
// id and placement, which the popup's owner may change before it shows. A hide is reported only
// after a show was. The view is held weakly; without an injected tracker nothing is sent, but the
// shown flag is still kept.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/View.h"

namespace Dravik::Analytics {

class UIFlowAnalytics;

class UIContainerAnalyticsHandler final : public platform::Component {
public:
    void Construct(UIFlowAnalytics& analytics) { _analytics = &analytics; }

    // Listens to the view's show and hide starts from now on (null: to none).
    void SetPopup(platform::View* popup);
    // The configured id and placement; they become the current ones.
    void SetIds(std::string id, std::string placement);
    void SetTracking(bool trackShow, bool trackHide);

    void TrackShow();
    void TrackHide();
    void ChangeViewId(std::string id) { _currentId = std::move(id); }
    void ChangeViewPlacement(std::string placement) { _currentPlacement = std::move(placement); }
    // Back to the configured id and placement.
    void ResetIds();

    [[nodiscard]] const std::string& CurrentId() const { return _currentId; }
    [[nodiscard]] const std::string& CurrentPlacement() const { return _currentPlacement; }
    [[nodiscard]] bool WasShown() const { return _wasShown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    UIFlowAnalytics* _analytics = nullptr;
    platform::Ref<platform::View> _popup;
    std::string _id;
    std::string _placement;
    bool _trackShow = true;
    bool _trackHide = true;
    std::string _currentId;
    std::string _currentPlacement;
    bool _wasShown = false;
    platform::SubscriptionId _showSubscription = 0;
    platform::SubscriptionId _hideSubscription = 0;
};

}  // namespace Dravik::Analytics
