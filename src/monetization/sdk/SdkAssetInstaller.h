// Binds the SDK start-up: SdkInitializer (eager, to itself and ISdkStartup), the four analytics SDK
// initializers with their configs (each eager, to itself and its interfaces) and the cloud SDK's
// messaging service. The SDK stand-ins themselves are bound by the analytics SDK installer.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "monetization/sdk/SdkConfigs.h"
#include "platform/di/Installer.h"

namespace Dravik::SDK {

struct SdkConfigs {
    AttributionSdkConfig Attribution;
    SocialSdkConfig Social;
    CloudSdkConfig Cloud;
    ShortVideoSdkConfig ShortVideo;
    bool FailMessagingRegistration = false;

    // From the record {"attribution", "social", "cloud", "shortVideo"}, each with
    // "waitConsentDecision", "initOnlyIfConsentAccepted", "initDelay" and its own keys (see
    // configs/sdk.json); a missing value keeps its default, a value of the wrong type or an unknown
    // key is logged with the source and skipped. Key values are never logged.
    [[nodiscard]] static SdkConfigs Load(const nlohmann::json& record, std::string_view source);
};

class SdkAssetInstaller final : public platform::di::IInstaller {
public:
    explicit SdkAssetInstaller(SdkConfigs configs = {}) : _configs(std::move(configs)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    SdkConfigs _configs;
};

}  // namespace Dravik::SDK
