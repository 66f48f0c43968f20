// Reports clicks of the button on its object to the UI-flow analytics: the object's name as id and,
// as placement, the name of the nearest view up the hierarchy (a screen before a popup), else the
// empty text. Listens from Awake to OnDestroy; without an injected tracker it does nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Dravik::Analytics {

class UIFlowAnalytics;

class UIButtonClickEventHandler final : public platform::Component {
public:
    static constexpr std::string_view InfoText =
        "This component tracks button clicks for UIFlow analytics. It should be attached to a Button (or "
        "UIButton) component.";

    void Construct(UIFlowAnalytics& analytics) { _analytics = &analytics; }

    // The placement a click reports: the nearest screen view's name, else the nearest popup's, else "".
    [[nodiscard]] std::string Placement() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();

    UIFlowAnalytics* _analytics = nullptr;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace Dravik::Analytics
