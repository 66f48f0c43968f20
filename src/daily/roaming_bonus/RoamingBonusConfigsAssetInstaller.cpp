/*
 * Turns the config file into one asset of plain records and binds its parts in a container.
 * FromAssets runs LoadConfig and keeps the result in the installer; InstallBindings later copies
 * each record into its own binding. Reading therefore happens before binding, and a failed read
 * still yields an asset that can be bound.
 */
#include "daily/roaming_bonus/RoamingBonusConfigsAssetInstaller.h"

#include <fstream>
#include <sstream>

#include "app/balance/ShippedBalanceSheets.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "daily/roaming_bonus/config/RoamingBonusRemoteConfig.h"
#include "daily/roaming_bonus/sheet/RoamingBonusParserProcessor.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"

namespace brevok::RoamingBonus {

namespace {

// The lambda captures value by copy, so the binding stays valid after the installer and its asset
// are gone. T must be copyable, since the factory copies it again into the instance.
template <class T>
void BindShared(platform::di::Container& container, const T& value) {
    container.Bind<T>()
        .FromFactory([value](platform::di::Container&) { return std::make_unique<T>(value); })
        .AsSingle();
}

}  // namespace

// Falls back as a whole only when the file can't be opened, doesn't parse or has a root that isn't
// an object. Faults inside a valid object are handled field by field in Load.
RoamingBonusConfigsAsset RoamingBonusConfigsAssetInstaller::LoadConfig(
    const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / ConfigPath).string();
    std::ifstream file(source, std::ios::binary);
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed) &&
            json.is_object()) {
            return RoamingBonusConfigsAsset::Load(json, source);
        }
        // Covers a root such as [1, 2], which parses and so may leave no error text.
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("RoamingBonusConfigsAssetInstaller", "LoadConfig",
                         source + ": " + reason + "; defaults used");
    return RoamingBonusConfigsAsset{};
}

RoamingBonusConfigsAssetInstaller RoamingBonusConfigsAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    return RoamingBonusConfigsAssetInstaller(LoadConfig(assetsRoot));
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
RoamingBonusConfigsAssetInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<RoamingBonusCsvSheetParser>(
        "roaming_bonus", "RoamingBonusConfigsAssetInstaller");
}

void RoamingBonusConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    BindShared(container, _asset.Common);
    BindShared(container, _asset.Remote);
    BindShared(container, _asset.RewardGroups);
    BindShared(container, _asset.Visuals);
    // Bound by type, not through BindShared: it is a service the container builds, not a record
    // from the asset.
    container.Bind<RoamingBonusRemoteConfig>().AsSingle();
}

}  // namespace brevok::RoamingBonus
