// The consent decision as the planner needs it: whether the player has answered the consent
// question in this run (whatever the answer), and a signal at every answer. The composition adapts
// the app's consent provider to it.
#pragma once

#include "platform/core/Event.h"

namespace Dravik::Notifications {

class INotificationsConsentSource {
public:
    virtual ~INotificationsConsentSource() = default;
    [[nodiscard]] virtual bool HasUserConsentDecision() const = 0;
    // Raised with the answer at every recorded decision.
    platform::Event<bool> UserConsentChanged;
};

}  // namespace Dravik::Notifications
