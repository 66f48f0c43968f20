/*
 * Reads the race config from disk, keeps it in the installer and binds a copy of it in the
 * container. Every path through the load ends in RegionRushConfig::Load, so a failed read still
 * yields a complete config. The sheet parsers are handed out separately and do not touch the
 * installer's copy.
 */
#include "pvp/region_rush/stages/RegionRushConfigsAssetInstaller.h"

#include <fstream>
#include <sstream>

#include "app/balance/ShippedBalanceSheets.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "pvp/region_rush/sheet/RegionRushSheetParsingProcessor.h"

namespace brevok::RegionRush {

RegionRushConfig RegionRushConfigsAssetInstaller::LoadConfig(const std::filesystem::path& assetsRoot) {
    const std::string source = (assetsRoot / "configs" / "region_rush" / "region_rush.json").string();
    std::ifstream file(source, std::ios::binary);
    // Stands when the stream does not open; later steps may replace it with a more exact cause.
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed) &&
            json.is_object()) {
            return RegionRushConfig::Load(json, source);
        }
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("RegionRushConfigsAssetInstaller", "LoadConfig",
                         source + ": " + reason + "; defaults used");
    // An empty object takes the same path as a real file, so the defaults are decided in one
    // place, inside Load.
    return RegionRushConfig::Load(nlohmann::json::object(), source);
}

RegionRushConfigsAssetInstaller RegionRushConfigsAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    return RegionRushConfigsAssetInstaller(LoadConfig(assetsRoot));
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
RegionRushConfigsAssetInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<RegionRushCsvSheetParser>(
        "region_rush", "RegionRushConfigsAssetInstaller");
}

// The factory captures the config by value and so does not depend on the installer's lifetime.
// AsSingle matters: with an instance per request, stages replaced in one would not be seen through
// another.
void RegionRushConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<RegionRushConfig>()
        .FromFactory([config = _config](platform::di::Container&) {
            return std::make_unique<RegionRushConfig>(config);
        })
        .AsSingle();
}

}  // namespace brevok::RegionRush
