// The initializers of the four analytics SDKs (attribution, the social network's app events, the
// cloud analytics and the short-video network's app events). Each waits its config's delay, starts
// its SDK and waits, cancellably, for the SDK's start report; the consent decision reaches the social
// and cloud SDKs once their start has ended and the short-video SDK's tracking only after a successful
// start. The attribution initializer keeps the install's conversion data.
#pragma once

#include <nlohmann/json.hpp>

#include "monetization/sdk/BaseSdkInitializer.h"
#include "monetization/sdk/SdkConfigs.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/sdk/AnalyticsSdkFwd.h"
#include "services/analytics/wrappers/IAttributionSdkInitializer.h"
#include "services/analytics/wrappers/ISdkInitializer.h"

namespace Dravik::AppInfo {
class IIdentifierProvider;
}

namespace Dravik::SDK {

class AttributionSdkInitializer final
    : public BaseSdkInitializer<AttributionSdkConfig, Analytics::IAttributionSdkInitializer>,
      public platform::di::IInitializable,
      public platform::di::IDisposable {
public:
    using Interfaces =
        platform::di::Interfaces<Dravik::SDK::ISdkInitializer, Analytics::IAttributionSdkInitializer>;
    using Inject =
        platform::di::Inject<AttributionSdkConfig&, platform::AttributionSdk&, AppInfo::IIdentifierProvider&>;
    AttributionSdkInitializer(AttributionSdkConfig& config, platform::AttributionSdk& sdk,
                              AppInfo::IIdentifierProvider& identifier);

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string_view Id() const override { return "attribution"; }
    [[nodiscard]] bool HasConversionData() const override {
        return _conversionData.is_object() && !_conversionData.empty();
    }
    [[nodiscard]] const nlohmann::json& ConversionDataDictionary() const override { return _conversionData; }

protected:
    platform::Task<bool> InitRoutineAsync(bool hasConsent) override;

private:
    platform::AttributionSdk& _sdk;
    AppInfo::IIdentifierProvider& _identifier;
    nlohmann::json _conversionData = nlohmann::json::object();
    platform::SubscriptionId _subscription = 0;
};

class SocialSdkInitializer final
    : public BaseSdkInitializer<SocialSdkConfig, Analytics::ISocialSdkInitializer> {
public:
    using Interfaces =
        platform::di::Interfaces<Dravik::SDK::ISdkInitializer, Analytics::ISocialSdkInitializer>;
    using Inject = platform::di::Inject<SocialSdkConfig&, platform::SocialSdk&>;
    SocialSdkInitializer(SocialSdkConfig& config, platform::SocialSdk& sdk);

    [[nodiscard]] std::string_view Id() const override { return "social"; }
    void SetConsentDecision(bool hasConsent) override;
    // What the SDK was last told: advertiser tracking and id collection, and the limited-data-use option.
    [[nodiscard]] bool AdvertiserTracking() const { return _advertiserTracking; }
    [[nodiscard]] bool LimitedDataUse() const { return _limitedDataUse; }

protected:
    platform::Task<bool> InitRoutineAsync(bool hasConsent) override;

private:
    void ApplyConsentDecision(bool hasConsent);

    platform::SocialSdk& _sdk;
    bool _advertiserTracking = false;
    bool _limitedDataUse = false;
};

class CloudSdkInitializer final : public BaseSdkInitializer<CloudSdkConfig, Analytics::ICloudSdkInitializer> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::SDK::ISdkInitializer, Analytics::ICloudSdkInitializer,
                                                Quenby::RemoteConfigs::ICloudSdkInitializer>;
    using Inject =
        platform::di::Inject<CloudSdkConfig&, platform::CloudAnalyticsSdk&, AppInfo::IIdentifierProvider&>;
    CloudSdkInitializer(CloudSdkConfig& config, platform::CloudAnalyticsSdk& sdk,
                        AppInfo::IIdentifierProvider& identifier);

    [[nodiscard]] std::string_view Id() const override { return "cloud"; }
    [[nodiscard]] bool IsInitializedSuccess() const override {
        return BaseSdkInitializer::IsInitializedSuccess();
    }
    void SetConsentDecision(bool hasConsent) override;
    // The ad-storage consent the SDK was last given (granted or denied).
    [[nodiscard]] bool AdConsentGranted() const { return _adConsentGranted; }

protected:
    platform::Task<bool> InitRoutineAsync(bool hasConsent) override;

private:
    void ApplyConsentDecision(bool hasConsent);

    platform::CloudAnalyticsSdk& _sdk;
    AppInfo::IIdentifierProvider& _identifier;
    bool _adConsentGranted = false;
};

class ShortVideoSdkInitializer final
    : public BaseSdkInitializer<ShortVideoSdkConfig, Analytics::IShortVideoSdkInitializer> {
public:
    using Interfaces =
        platform::di::Interfaces<Dravik::SDK::ISdkInitializer, Analytics::IShortVideoSdkInitializer>;
    using Inject = platform::di::Inject<ShortVideoSdkConfig&, platform::ShortVideoSdk&>;
    ShortVideoSdkInitializer(ShortVideoSdkConfig& config, platform::ShortVideoSdk& sdk);

    [[nodiscard]] std::string_view Id() const override { return "short_video"; }
    void SetConsentDecision(bool hasConsent) override;
    [[nodiscard]] bool IsTrackStarted() const { return _isTrackStarted; }

protected:
    platform::Task<bool> InitRoutineAsync(bool hasConsent) override;

private:
    void TryStartTrack(bool hasConsent);

    platform::ShortVideoSdk& _sdk;
    bool _isTrackStarted = false;
};

}  // namespace Dravik::SDK
