// The device's unique identifier as this install knows it: a random id made on the first run and
// kept in the settings store ("device_unique_identifier"), so it is stable for the install and new
// after a reinstall (or a wiped store). Whether this run made the id is the first-run-after-install
// flag. Main thread only; lives as long as the app container.
#pragma once

#include <string>
#include <string_view>

#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"

namespace platform {

class DeviceIdentity final {
public:
    static constexpr std::string_view DeviceIdKey = "device_unique_identifier";

    using Inject = di::Inject<ISettingsStore&>;
    // Reads the stored id, or makes one and saves it at once.
    explicit DeviceIdentity(ISettingsStore& store);
    DeviceIdentity(const DeviceIdentity&) = delete;
    DeviceIdentity& operator=(const DeviceIdentity&) = delete;

    // 32 lower-case hex digits in the 8-4-4-4-12 form of a random (version 4) UUID.
    [[nodiscard]] const std::string& DeviceUniqueIdentifier() const { return _deviceId; }
    // True in the run that made the id.
    [[nodiscard]] bool IsFirstRunAfterInstall() const { return _firstRun; }

    // A new random identifier in the same form.
    [[nodiscard]] static std::string MakeIdentifier();

private:
    std::string _deviceId;
    bool _firstRun = false;
};

}  // namespace platform
