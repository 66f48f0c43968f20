/*
 * Reads the switch from the store once, at construction, and answers from memory afterwards, so a
 * change has to update both the field and the store.
 */
#include "services/vibrations/VibrationsData.h"

namespace Dravik::Vibrations {

VibrationsData::VibrationsData(platform::ISettingsStore& store, bool isEnabledByDefault)
    : _store(store), _isVibrationEnabled(store.GetInt(PrefsKey, isEnabledByDefault ? 1 : 0) == 1) {}

void VibrationsData::SetVibrationEnabled(bool isEnabled, bool autoSave) {
    _isVibrationEnabled = isEnabled;
    _store.SetInt(PrefsKey, isEnabled ? 1 : 0);
    if (autoSave) {
        _store.Save();
    }
}

}  // namespace Dravik::Vibrations
