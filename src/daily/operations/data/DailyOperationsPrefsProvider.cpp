/*
 * Sets the flag that WasInfoShown compares with 1; without autoSave it waits for a later store
 * Save.
 */
#include "daily/operations/data/DailyOperationsPrefsProvider.h"

namespace brevok::App::DailyOperations::Data {

void DailyOperationsPrefsProvider::MarkInfoAsShown(bool autoSave) {
    _store.SetInt(PrefsKeys::shown_info, 1);
    if (autoSave) {
        _store.Save();
    }
}

}  // namespace brevok::App::DailyOperations::Data
