#pragma once
namespace platform {
struct SdkStandInOptions;
class SdkStandIn;
class AttributionSdk;
class CloudAnalyticsSdk;
class ShortVideoSdk;
class SocialSdk;
}  // namespace platform
