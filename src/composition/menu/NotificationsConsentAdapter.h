// The planner's consent seam over the app's consent provider: the decision flag is read through,
// and every recorded decision is passed on. Subscribed from construction to Dispose.
#pragma once

#include "monetization/consent/IConsentProvider.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/notifications/game/INotificationsConsentSource.h"

namespace project {

class NotificationsConsentAdapter final : public Dravik::Notifications::INotificationsConsentSource,
                                          public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::INotificationsConsentSource>;
    using Inject = platform::di::Inject<Dravik::Consents::IConsentProvider&>;
    explicit NotificationsConsentAdapter(Dravik::Consents::IConsentProvider& consent) : _consent(consent) {
        _changed = _consent.UserConsentChanged.Subscribe(
            [this](bool hasConsent) { UserConsentChanged.Invoke(hasConsent); });
    }
    NotificationsConsentAdapter(const NotificationsConsentAdapter&) = delete;
    NotificationsConsentAdapter& operator=(const NotificationsConsentAdapter&) = delete;

    void Dispose() override { _consent.UserConsentChanged.Unsubscribe(_changed); }

    [[nodiscard]] bool HasUserConsentDecision() const override { return _consent.HasUserConsentDecision(); }

private:
    Dravik::Consents::IConsentProvider& _consent;
    platform::SubscriptionId _changed = 0;
};

}  // namespace project
