/*
 * Reads and writes the one stored flag through the bool helpers of PrefsExtensions.
 */
#include "daily/lucky_wheel/menu/LuckyWheelShowDataProvider.h"

#include "app/prefs/PrefsExtensions.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::LuckyWheel {

bool LuckyWheelShowDataProvider::WasShownOnLevel() const {
    return app::PrefsExtensions::GetBool(_store, WAS_SHOWN_ON_LEVEL_KEY, false);
}

void LuckyWheelShowDataProvider::SetWasShownOnLevel(bool value) {
    app::PrefsExtensions::SetBool(_store, WAS_SHOWN_ON_LEVEL_KEY, value);
    // Saved at once, so the flag does not wait for a later save.
    _store.Save();
}

}  // namespace brevok::App::LuckyWheel
