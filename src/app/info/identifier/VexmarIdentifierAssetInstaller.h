// Binds the user identifier provider (to its interfaces and itself), the tester flag, and the
// identity stand-ins it asks (the device's identifier, the platform identity and the identity
// library). The "is_tester" common parameter is added by the analytics side's installer.
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::AppInfo {

class VexmarIdentifierAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::AppInfo
