// SDK start-up objects for tests of the analytics pipeline as the app builds it: each starts its SDK
// stand-in (which writes JSON lines into the data folder) when the container initializes it, and
// reports the outcome, in place of the game's SDK initializers.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/info/build_info/BuildInfoAssetInstaller.h"
#include "app/info/identifier/VexmarIdentifierAssetInstaller.h"
#include "app/info/session/SessionInfoAssetInstaller.h"
#include "platform/di/Container.h"
#include "platform/di/Inject.h"
#include "platform/di/Hooks.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/app_info/IdentifierAnalyticsModuleInstaller.h"
#include "services/analytics/app_info/PlaytimeTrackerAppModuleInstaller.h"
#include "services/analytics/app_info/SessionInfoAnalyticsModuleInstaller.h"
#include "services/analytics/core/AnalyticsAssetInstaller.h"
#include "services/analytics/wrappers/AnalyticsSdkInstaller.h"
#include "services/analytics/wrappers/AnalyticsWrapperInstallers.h"
#include "services/analytics/wrappers/IAttributionSdkInitializer.h"

namespace Dravik::Analytics::Testing {

// Starts its SDK stand-in when the container initializes it and reports the outcome.
template <class Interface, class Sdk>
class StartingSdkInitializer : public Interface, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<Interface>;
    using Inject = platform::di::Inject<Sdk&>;
    explicit StartingSdkInitializer(Sdk& sdk) : _sdk(sdk) {}

    void Initialize() override {
        _sdk.Start([this](bool success) {
            _initialized = true;
            _success = success;
            this->Initialized.Invoke(success);
        });
    }
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return _success; }

protected:
    Sdk& _sdk;
    bool _initialized = false;
    bool _success = false;
};

class StartingAttributionInitializer final
    : public StartingSdkInitializer<IAttributionSdkInitializer, platform::AttributionSdk> {
public:
    using StartingSdkInitializer::StartingSdkInitializer;
    [[nodiscard]] bool HasConversionData() const override { return !_data.empty(); }
    [[nodiscard]] const nlohmann::json& ConversionDataDictionary() const override { return _data; }

private:
    nlohmann::json _data = nlohmann::json::object();
};

using CloudInitializer = StartingSdkInitializer<ICloudSdkInitializer, platform::CloudAnalyticsSdk>;
using SocialInitializer = StartingSdkInitializer<ISocialSdkInitializer, platform::SocialSdk>;
using ShortVideoInitializer = StartingSdkInitializer<IShortVideoSdkInitializer, platform::ShortVideoSdk>;

// Every line of a JSON-lines file, parsed.
inline std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// The analytics pipeline as the app builds it, on a test container whose data folder is bound: the
// four starting initializers and SDK stand-ins, build info, identifier, the analytics facade with its
// five wrappers, playtime and session info.
inline void InstallAnalyticsPipeline(platform::di::Container& container, double sdkStartDelaySeconds) {
    container.BindInterfacesAndSelfTo<StartingAttributionInitializer>().AsSingle();
    container.BindInterfacesAndSelfTo<CloudInitializer>().AsSingle();
    container.BindInterfacesAndSelfTo<SocialInitializer>().AsSingle();
    container.BindInterfacesAndSelfTo<ShortVideoInitializer>().AsSingle();
    platform::SdkStandInOptions sdkOptions;
    sdkOptions.startDelaySeconds = sdkStartDelaySeconds;
    AnalyticsSdkInstaller(sdkOptions).InstallBindings(container);
    AppInfo::BuildInfoAssetInstaller().InstallBindings(container);
    AppInfo::VexmarIdentifierAssetInstaller().InstallBindings(container);
    IdentifierAnalyticsModuleInstaller().InstallBindings(container);
    AttributionAnalyticsWrapperAssetInstaller attribution;
    SocialAnalyticsWrapperAssetInstaller social;
    CloudAnalyticsAssetInstaller cloud;
    ShortVideoAnalyticsWrapperAssetInstaller shortVideo;
    MediationAnalyticsAssetInstaller mediation;
    AnalyticsAssetInstaller({&attribution, &social, &cloud, &shortVideo, &mediation}).InstallBindings(container);
    PlaytimeTrackerAppModuleInstaller().InstallBindings(container);
    SessionInfoAnalyticsModuleInstaller sessionAnalytics;
    AppInfo::SessionInfoAssetInstaller(AppInfo::SessionInfoConfig(300), {&sessionAnalytics})
        .InstallBindings(container);
}

}  // namespace Dravik::Analytics::Testing
