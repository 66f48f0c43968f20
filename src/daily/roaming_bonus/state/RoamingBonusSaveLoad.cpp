/*
 * Turns ints, date-times and string lists into entries of a settings store and back. Saving and
 * loading both pass through GetPrefsKey, so a value is found again only under the short key it was
 * saved with. The class holds no state of its own; the store comes in with each call.
 */
#include "daily/roaming_bonus/state/RoamingBonusSaveLoad.h"

#include <exception>

#include "app/json/JsonListExtensions.h"
#include "app/time/DateTimeExtensions.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::RoamingBonus {

std::string RoamingBonusSaveLoad::GetPrefsKey(std::string_view key) {
    // The key "last_shown_time" becomes "roaming_bonus.last_shown_time"; changing the prefix or
    // the dot would orphan values already saved.
    return std::string(Prefix) + "." + std::string(key);
}

void RoamingBonusSaveLoad::SaveInt(platform::ISettingsStore& store, std::string_view key, int value) {
    store.SetInt(GetPrefsKey(key), value);
}

int RoamingBonusSaveLoad::LoadInt(const platform::ISettingsStore& store, std::string_view key) {
    return store.GetInt(GetPrefsKey(key), 0);
}

void RoamingBonusSaveLoad::SaveDateTime(platform::ISettingsStore& store, std::string_view key,
                                        const app::DateTime& value) {
    store.SetString(GetPrefsKey(key), app::DateTimeExtensions::ToSerializableString(value));
}

app::DateTime RoamingBonusSaveLoad::LoadDateTime(const platform::ISettingsStore& store,
                                                 std::string_view key) {
    return app::DateTimeExtensions::ParseFromSerializableString(store.GetString(GetPrefsKey(key), ""),
                                                                app::DateTime::MinValue());
}

void RoamingBonusSaveLoad::SaveList(platform::ISettingsStore& store, std::string_view key,
                                    const std::vector<std::string>& list) {
    store.SetString(GetPrefsKey(key), app::JsonListExtensions::ToJson(list));
}

std::vector<std::string> RoamingBonusSaveLoad::LoadList(const platform::ISettingsStore& store,
                                                        std::string_view key) {
    const std::string text = store.GetString(GetPrefsKey(key), "");
    // Text that is absent or empty returns before the parser, so a first run logs no warning.
    if (text.empty()) {
        return {};
    }
    try {
        return app::JsonListExtensions::FromJson<std::string>(text);
    } catch (const std::exception& error) {
        // Bad text costs the caller the list but raises no exception; the stored text stays until
        // the next SaveList.
        platform::Log::Warning("RoamingBonusSaveLoad", "LoadList",
                               GetPrefsKey(key) + " does not read as a list (" + error.what() + "); empty");
        return {};
    }
}

}  // namespace brevok::RoamingBonus
