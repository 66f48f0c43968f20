// The player's send-half choice, kept across restarts under "partial_move_toggle_enabled" (an int;
// exactly 1 is on, anything else or nothing is off). Read from the settings store on first use and
// written back, and saved, at every change. Main thread only.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::Gameplays {

class PartialMoveStorage final {
public:
    static constexpr const char* Key = "partial_move_toggle_enabled";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit PartialMoveStorage(platform::ISettingsStore& store) : _store(store) {}
    PartialMoveStorage(const PartialMoveStorage&) = delete;
    PartialMoveStorage& operator=(const PartialMoveStorage&) = delete;

    [[nodiscard]] bool IsEnabled();
    void SetEnabled(bool isEnabled);

private:
    void LoadOnce();

    platform::ISettingsStore& _store;
    bool _isLoaded = false;
    bool _isEnabled = false;
};

}  // namespace brevok::Gameplays
