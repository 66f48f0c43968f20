/*
 * Turns the game's SDK settings record into typed configurations and registers them in the
 * container together with the initializers that use them. Load walks the JSON record section by
 * section and fills one SdkConfigs, which an installer then holds. InstallBindings gives each
 * configuration its own singleton, and the matching initializer asks for it by reference when it
 * is built. The initializers reach SdkInitializer as a list through their common interface, so
 * this code decides who is in the list while the consent flags in the configurations decide when
 * each one starts.
 */
#include "monetization/sdk/SdkAssetInstaller.h"

#include <memory>
#include <string>

#include "app/info/identifier/IIdentifierProvider.h"
#include "app/remote_configs/ITechnicalAnalytics.h"
#include "monetization/consent/IConsentProvider.h"
#include "monetization/sdk/SdkInitializer.h"
#include "monetization/sdk/SdkInitializers.h"
#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/CloudMessagingSdk.h"

namespace Dravik::SDK {
namespace {

// The factory captures the config by value, so it needs neither the installer nor its _configs
// after InstallBindings returns. Binding is by type, so SocialSdkConfig has to be a type of its
// own although it adds no field.
template <class Config>
void BindConfig(platform::di::Container& container, const Config& config) {
    container.Bind<Config>().AsSingle().FromFactory(
        [config](platform::di::Container&) { return std::make_unique<Config>(config); });
}

class RecordReader final : public platform::JsonRecordReader {
public:
    // Fixes the reader's name to "SdkConfigs", so callers pass just the record and the text that
    // tells where it came from.
    RecordReader(const nlohmann::json& record, std::string source)
        : JsonRecordReader(record, std::move(source), "SdkConfigs") {}
};

// Takes the derived configuration by base reference, so the values land directly in the caller's
// struct and its own fields stay untouched.
void ReadBase(RecordReader& reader, BaseSdkConfig& config) {
    reader.Read("waitConsentDecision", config.WaitConsentDecision);
    reader.Read("initOnlyIfConsentAccepted", config.InitOnlyIfConsentAccepted);
    reader.Read("initDelay", config.InitDelay);
}

// Credentials carry no consent or delay keys, hence no ReadBase here. Both platforms' sets are
// read whatever the game runs on.
void ReadCredentials(const nlohmann::json& record, const std::string& source,
                     ShortVideoPlatformCredentials& out) {
    RecordReader reader(record, source);
    reader.Read("appSecret", out.AppSecret);
    reader.Read("appId", out.AppId);
    reader.Read("shortVideoAppId", out.ShortVideoAppId);
}

}  // namespace

SdkConfigs SdkConfigs::Load(const nlohmann::json& record, std::string_view source) {
    SdkConfigs configs;
    // An owned copy, because section names are appended to it: a source of "sdk.json" becomes
    // "sdk.json: shortVideo.android" for the Android credentials.
    const std::string where(source);
    RecordReader root(record, where);
    {
        RecordReader reader(root.Child("attribution"), where + ": attribution");
        ReadBase(reader, configs.Attribution);
        reader.Read("devKey", configs.Attribution.DevKey);
        reader.Read("appId", configs.Attribution.AppId);
        reader.Read("getConversionData", configs.Attribution.GetConversionData);
    }
    {
        RecordReader reader(root.Child("social"), where + ": social");
        ReadBase(reader, configs.Social);
    }
    {
        RecordReader reader(root.Child("cloud"), where + ": cloud");
        ReadBase(reader, configs.Cloud);
        reader.Read("sessionTimeout", configs.Cloud.SessionTimeout);
    }
    {
        RecordReader reader(root.Child("shortVideo"), where + ": shortVideo");
        ReadBase(reader, configs.ShortVideo);
        ReadCredentials(reader.Child("android"), where + ": shortVideo.android",
                        configs.ShortVideo.AndroidCredentials);
        ReadCredentials(reader.Child("ios"), where + ": shortVideo.ios", configs.ShortVideo.IosCredentials);
        reader.Read("disableAutoTrack", configs.ShortVideo.DisableAutoTrack);
        reader.Read("disablePayTrack", configs.ShortVideo.DisablePayTrack);
    }
    // FailMessagingRegistration is not read from the record; it stays false unless the caller sets
    // it on the returned struct.
    return configs;
}

void SdkAssetInstaller::InstallBindings(platform::di::Container& container) {
    BindConfig(container, _configs.Attribution);
    BindConfig(container, _configs.Social);
    BindConfig(container, _configs.Cloud);
    BindConfig(container, _configs.ShortVideo);
    // Binding order is group order: each group starts its members in this order.
    container.BindInterfacesAndSelfTo<AttributionSdkInitializer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<SocialSdkInitializer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<CloudSdkInitializer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ShortVideoSdkInitializer>().AsSingle().NonLazy();
    // Copied to a local so that the factory captures a plain bool and not the installer, which it
    // may outlive.
    const bool failRegistration = _configs.FailMessagingRegistration;
    // Unlike the initializers, this binding is not marked NonLazy; the frame loop is resolved
    // inside the factory, when the service is built.
    container.Bind<platform::CloudMessagingSdk>().AsSingle().FromFactory(
        [failRegistration](platform::di::Container& resolver) {
            return std::make_unique<platform::CloudMessagingSdk>(resolver.Resolve<platform::FrameLoop>(),
                                                                 failRegistration);
        });
    container.BindInterfacesAndSelfTo<SdkInitializer>().AsSingle().NonLazy();
}

}  // namespace Dravik::SDK
