/*
 * Forwards each typed read to the manager's current value set, looking that set up again on every
 * call. No state is held here, so two successive reads can come from different sets if the app's
 * state moves between them.
 */
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace Quenby::RemoteConfigs::RemoteConfigsExtensions {

// Returns an owned string, so the caller's text survives a later replacement of the stored set.
std::string GetString(const RemoteConfigStorageManager& manager, std::string_view key,
                      std::string_view defaultValue) {
    return manager.GetCurrentConfigs().GetString(key, defaultValue);
}

int GetInt(const RemoteConfigStorageManager& manager, std::string_view key, int defaultValue) {
    return manager.GetCurrentConfigs().GetInt(key, defaultValue);
}

float GetFloat(const RemoteConfigStorageManager& manager, std::string_view key, float defaultValue) {
    return manager.GetCurrentConfigs().GetFloat(key, defaultValue);
}

bool GetBool(const RemoteConfigStorageManager& manager, std::string_view key, bool defaultValue) {
    return manager.GetCurrentConfigs().GetBool(key, defaultValue);
}

}  // namespace Quenby::RemoteConfigs::RemoteConfigsExtensions
