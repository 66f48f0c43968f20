/*
 * Reads the PvP config files into plain values and binds a copy of each in the container. Every
 * file goes through ReadConfigFile and then its type's own Load, so one bad file does not affect
 * the others. InstallBindings works only from the values held by the installer and reads no files.
 */
#include "pvp/matches/config/PvpConfigsAssetInstaller.h"

#include <fstream>
#include <sstream>

#include "app/balance/ShippedBalanceSheets.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "pvp/matches/sheet/PvpSheetParsingProcessor.h"

namespace brevok::Pvp {

namespace {

// Returns an object in every case. source is filled before the file is opened, so both the error
// here and the warnings from Load can name the path.
nlohmann::json ReadConfigFile(const std::filesystem::path& assetsRoot, const char* name,
                              std::string& source) {
    source = (assetsRoot / "configs" / "pvp" / name).string();
    std::ifstream file(source, std::ios::binary);
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        if (platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed) &&
            json.is_object()) {
            return json;
        }
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("PvpConfigsAssetInstaller", "LoadConfigs",
                         source + ": " + reason + "; defaults used");
    // An empty object has no keys to read, so Load leaves the built-in defaults in place.
    return nlohmann::json::object();
}

// T must offer a static Load taking the JSON and the source name.
template <class T>
T LoadConfig(const std::filesystem::path& assetsRoot, const char* name) {
    std::string source;
    const nlohmann::json json = ReadConfigFile(assetsRoot, name, source);
    return T::Load(json, source);
}

// The factory captures its own copy of value, so it does not depend on the installer staying
// alive. The container's single instance is separate from _configs: later changes to it are seen
// by everyone who shares it, but not by the installer.
template <class T>
void BindCopy(platform::di::Container& container, const T& value) {
    container.Bind<T>()
        .FromFactory([value](platform::di::Container&) { return std::make_unique<T>(value); })
        .AsSingle();
}

}  // namespace

PvpConfigs PvpConfigsAssetInstaller::LoadConfigs(const std::filesystem::path& assetsRoot) {
    PvpConfigs configs;
    configs.Config = LoadConfig<PvpConfig>(assetsRoot, "pvp.json");
    configs.Leagues = LoadConfig<PvpLeaguesConfig>(assetsRoot, "leagues.json");
    configs.BotsMeta = LoadConfig<PvpBotsMetaConfigs>(assetsRoot, "bots_meta.json");
    configs.Rewards = LoadConfig<PvpRewardsMetaConfigs>(assetsRoot, "rewards.json");
    configs.SearchOpponents = LoadConfig<PvpSearchOpponentsConfig>(assetsRoot, "search_opponents.json");
    configs.Simulator = LoadConfig<PvpEnemiesGamesSimulatorConfig>(assetsRoot, "simulator.json");
    configs.Names = LoadConfig<PvpPlayersNamesConfig>(assetsRoot, "names.json");
    configs.Leaderboards = LoadConfig<PvpLeaderboardsConfig>(assetsRoot, "leaderboards.json");
    return configs;
}

PvpConfigsAssetInstaller PvpConfigsAssetInstaller::FromAssets(const std::filesystem::path& assetsRoot,
                                                              const std::filesystem::path& dataFolder) {
    // PvpFilesLocation takes the data folder first, the reverse of this function's parameters.
    // Both are paths, so swapping them would still compile.
    return {LoadConfigs(assetsRoot), PvpFilesLocation{dataFolder, assetsRoot}};
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
PvpConfigsAssetInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<PvpCsvSheetParser>("pvp", "PvpConfigsAssetInstaller");
}

void PvpConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    BindCopy(container, _configs.Leagues);
    BindCopy(container, _configs.BotsMeta);
    BindCopy(container, _configs.Rewards);
    BindCopy(container, _configs.SearchOpponents);
    BindCopy(container, _configs.Simulator);
    BindCopy(container, _configs.Config);
    BindCopy(container, _configs.Names);
    BindCopy(container, _configs.Leaderboards);
    BindCopy(container, _files);
}

}  // namespace brevok::Pvp
