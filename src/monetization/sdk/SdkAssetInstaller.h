// Binds the SDK start-up: SdkInitializer (eager, to itself and ISdkStartup), the four analytics SDK
// initializers with their configs (each eager, to itself and its interfaces) and the cloud SDK's
// messaging service. The SDK stand-ins themselves are bound by the analytics SDK installer.
#pragma once

#include "monetization/sdk/SdkConfigs.h"
#include "platform/di/Installer.h"

namespace Dravik::SDK {

struct SdkConfigs {
    AttributionSdkConfig Attribution;
    SocialSdkConfig Social;
    CloudSdkConfig Cloud;
    ShortVideoSdkConfig ShortVideo;
    bool FailMessagingRegistration = false;
};

class SdkAssetInstaller final : public platform::di::IInstaller {
public:
    explicit SdkAssetInstaller(SdkConfigs configs = {}) : _configs(std::move(configs)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    SdkConfigs _configs;
};

}  // namespace Dravik::SDK
