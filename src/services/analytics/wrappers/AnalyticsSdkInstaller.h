// Binds the analytics SDK stand-ins (attribution, social, cloud, short video) as single instances
// that mirror what they accept into the data folder of the run (platform::DataFolder when bound;
// without it nothing is written). The options give the rotation size and the start behaviour.
#pragma once

#include "platform/di/Installer.h"
#include "platform/sdk/SdkStandIn.h"

namespace Dravik::Analytics {

class AnalyticsSdkInstaller final : public platform::di::IInstaller {
public:
    explicit AnalyticsSdkInstaller(platform::SdkStandInOptions options = {}) : _options(std::move(options)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    platform::SdkStandInOptions _options;
};

}  // namespace Dravik::Analytics
