/*
 * Reads and writes one flag directly in the settings store and keeps no copy, so each read
 * reflects the store.
 */
#include "services/notifications/NotificationsDataProvider.h"

#include "app/prefs/PrefsExtensions.h"

namespace Dravik::Notifications {

NotificationsDataProvider::NotificationsDataProvider(platform::ISettingsStore& store) : _store(store) {}

bool NotificationsDataProvider::IsNotificationsActivated() const {
    return app::PrefsExtensions::GetBool(_store, ActivatedKey, false);
}

void NotificationsDataProvider::SetIsNotificationsActivated(bool isActivated, bool save) {
    (void)app::PrefsExtensions::SetBool(_store, ActivatedKey, isActivated);
    // Without save, the caller must call Save later to have the store saved.
    if (save) {
        Save();
    }
}

void NotificationsDataProvider::Save() {
    _store.Save();
}

}  // namespace Dravik::Notifications
