// The player's vibration switch, mirrored in the settings store under "vibrations_on" as the int 1
// (on) or 0 (off). Any other stored value reads as off. Owned by the container.
#pragma once

#include "platform/store/ISettingsStore.h"

namespace Dravik::Vibrations {

class VibrationsData {
public:
    static constexpr const char* PrefsKey = "vibrations_on";

    // Reads the stored switch with the build's default; writes nothing.
    VibrationsData(platform::ISettingsStore& store, bool isEnabledByDefault);
    VibrationsData(const VibrationsData&) = delete;
    VibrationsData& operator=(const VibrationsData&) = delete;

    [[nodiscard]] bool IsVibrationEnabled() const { return _isVibrationEnabled; }
    // Sets the switch and writes it; with autoSave the store is saved at once.
    void SetVibrationEnabled(bool isEnabled, bool autoSave);

private:
    platform::ISettingsStore& _store;
    bool _isVibrationEnabled = false;
};

}  // namespace Dravik::Vibrations
