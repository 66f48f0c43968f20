// Binds A/B test membership: the controller (as itself and its hooks, created at once), its saved
// record, and the remote-configuration info provider (to its interfaces, created at once). Needs the
// remote-configuration bindings with an "ab_test" storage. The common analytics parameter "ab_group"
// is bound by the analytics services, which own that provider kind.
#pragma once

namespace platform::di {
class Container;
}

namespace Dravik::ABTesting {

class ABTestingAssetInstaller final {
public:
    void InstallBindings(platform::di::Container& container);
};

}  // namespace Dravik::ABTesting
