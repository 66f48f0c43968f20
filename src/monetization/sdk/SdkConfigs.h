// The four analytics SDKs' start-up configurations. Keys, app ids and secrets are settings read from
// the game's configuration (empty by default); nothing here logs or writes them.
#pragma once

#include <string>

#include "monetization/sdk/BaseSdkConfig.h"

namespace Dravik::SDK {

struct AttributionSdkConfig : BaseSdkConfig {
    std::string DevKey;
    std::string AppId;
    bool GetConversionData = true;
};

struct SocialSdkConfig : BaseSdkConfig {};

struct CloudSdkConfig : BaseSdkConfig {
    int SessionTimeout = 1800;  // seconds
};

struct ShortVideoPlatformCredentials {
    std::string AppSecret;
    std::string AppId;
    std::string ShortVideoAppId;
};

struct ShortVideoSdkConfig : BaseSdkConfig {
    ShortVideoPlatformCredentials AndroidCredentials;
    ShortVideoPlatformCredentials IosCredentials;
    bool DisableAutoTrack = true;
    bool DisablePayTrack = true;
};

}  // namespace Dravik::SDK
