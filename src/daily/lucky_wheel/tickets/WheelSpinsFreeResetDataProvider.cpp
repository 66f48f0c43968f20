/*
 * Keeps a single date-time as text under one settings key: each read parses the stored text
 * afresh, with no cached copy, and a write is stored and committed in the same call.
 */
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetDataProvider.h"

#include "app/time/DateTimeExtensions.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::LuckyWheel {

app::DateTime WheelSpinsFreeResetDataProvider::TimeOut() const {
    return app::DateTimeExtensions::ParseFromSerializableString(_store.GetString(SaveKey),
                                                                app::DateTime::MinValue());
}

void WheelSpinsFreeResetDataProvider::SetTimeOut(const app::DateTime& timeOut) {
    _store.SetString(SaveKey, app::DateTimeExtensions::ToSerializableString(timeOut));
    _store.Save();
}

}  // namespace brevok::App::LuckyWheel
