// Whether local notifications were ever activated: the settings-store flag
// "notifications_activated" (a bool in the store's encoding, default false). Owned by the container.
#pragma once

#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::Notifications {

class NotificationsDataProvider {
public:
    static constexpr const char* ActivatedKey = "notifications_activated";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit NotificationsDataProvider(platform::ISettingsStore& store);
    NotificationsDataProvider(const NotificationsDataProvider&) = delete;
    NotificationsDataProvider& operator=(const NotificationsDataProvider&) = delete;

    [[nodiscard]] bool IsNotificationsActivated() const;
    // Writes the flag; with save the store is saved at once.
    void SetIsNotificationsActivated(bool isActivated, bool save);
    void Save();

private:
    platform::ISettingsStore& _store;
};

}  // namespace Dravik::Notifications
