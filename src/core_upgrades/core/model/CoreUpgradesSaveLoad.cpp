/*
 * Maps bools and the upgrade type onto stored ints: their savers and loaders go through SaveInt
 * and LoadInt, which build the key with GetPrefsKey, so the prefix is applied in one place.
 */
#include "core_upgrades/core/model/CoreUpgradesSaveLoad.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::CoreUpgrades {

// Players' saved values are found by this exact text, so a changed prefix makes existing saves
// read as absent.
std::string CoreUpgradesSaveLoad::GetPrefsKey(std::string_view key) {
    return "core_upgrades." + std::string(key);
}

void CoreUpgradesSaveLoad::SaveInt(platform::ISettingsStore& store, int value, std::string_view key) {
    store.SetInt(GetPrefsKey(key), value);
}

int CoreUpgradesSaveLoad::LoadInt(const platform::ISettingsStore& store, std::string_view key,
                                  int defaultValue) {
    return store.GetInt(GetPrefsKey(key), defaultValue);
}

bool CoreUpgradesSaveLoad::SaveBool(platform::ISettingsStore& store, bool value, std::string_view key) {
    SaveInt(store, value ? 1 : 0, key);
    return value;
}

bool CoreUpgradesSaveLoad::LoadBool(const platform::ISettingsStore& store, std::string_view key,
                                    bool defaultValue) {
    // The default makes the same trip through 1 or 0, so an absent key gives back defaultValue.
    return LoadInt(store, key, defaultValue ? 1 : 0) != 0;
}

void CoreUpgradesSaveLoad::SaveSmartAdUpgradeType(platform::ISettingsStore& store, app::EUpgradeType type) {
    // The enum's number is what is saved, so renumbering EUpgradeType changes the meaning of
    // existing saves.
    SaveInt(store, static_cast<int>(type), SmartAdUpgradeTypeKey);
}

app::EUpgradeType CoreUpgradesSaveLoad::LoadSmartAdUpgradeType(const platform::ISettingsStore& store) {
    return static_cast<app::EUpgradeType>(LoadInt(store, SmartAdUpgradeTypeKey, 0));
}

}  // namespace brevok::CoreUpgrades
