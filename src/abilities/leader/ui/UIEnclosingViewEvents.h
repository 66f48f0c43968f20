// The show and hide moments of the view an abilities widget sits under: the view its template names,
// or else the nearest one above the widget's object. Bind subscribes, Unbind undoes it; both are
// safe without a view. Main thread only.
#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Component;
class View;
}  // namespace platform

namespace brevok::Abilities::UI {

class UIEnclosingViewEvents {
public:
    // view: the template's reference, filled with the view above owner when it names none.
    void Bind(platform::Component& owner, platform::Ref<platform::View>& view, std::function<void()> onShowStarted,
              std::function<void()> onHideStarted, std::function<void()> onHideFinished = {});
    void Unbind();

private:
    platform::Ref<platform::View> _view;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _hideFinished = 0;
};

}  // namespace brevok::Abilities::UI
