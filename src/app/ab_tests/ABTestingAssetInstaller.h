// Binds A/B test membership: the controller (as itself and its hooks, created at once), its saved
// record, and the remote-configuration info provider (to its interfaces, created at once). Needs the
// remote-configuration bindings with an "ab_test" storage. The common analytics parameter "ab_group"
// is bound by the analytics services, which own that provider kind.
#pragma once

#include "platform/di/Installer.h"

namespace Dravik::ABTesting {

class ABTestingAssetInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::ABTesting
