/*
 * Turns the wheel's JSON files into typed settings and binds them in the container. FromAssets
 * runs LoadConfigs, which reads five files one after another through ReadConfigFile;
 * InstallBindings later binds a copy of each result. All reading is done before the installer
 * exists, so the factories it binds do not touch the disk. A file that fails to read becomes an
 * empty object, and loading goes on with the next one.
 */
#include "daily/lucky_wheel/installers/LuckyWheelConfigsAssetInstaller.h"

#include <fstream>
#include <sstream>

#include "app/balance/ShippedBalanceSheets.h"
#include "daily/lucky_wheel/sheet/LuckyWheelSheetParsingProcessor.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/store/Json.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::App::LuckyWheel {

namespace {

// Hands the full path back through source, set before the file is opened, so the callers can name
// the file in their own messages even after a failed read.
nlohmann::json ReadConfigFile(const std::filesystem::path& assetsRoot, const char* name,
                              std::string& source) {
    source = (assetsRoot / "configs" / "lucky_wheel" / name).string();
    std::ifstream file(source, std::ios::binary);
    // Stands as the reason when the stream does not open, since the parser is then not reached.
    std::string reason = "the file cannot be read";
    nlohmann::json json;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        // A root such as [1, 2] parses but fails the object test, so it ends in the error path
        // too.
        if (platform::Json::TryRead(text.str(), json, reason, platform::JsonComments::Allowed) &&
            json.is_object()) {
            return json;
        }
        if (reason.empty()) {
            reason = "it is not a JSON object";
        }
    }
    platform::Log::Error("LuckyWheelConfigsAssetInstaller", "LoadConfigs",
                         source + ": " + reason + "; defaults used");
    // With no keys in it, the callers run their usual loading code and the fields keep their
    // initial values.
    return nlohmann::json::object();
}

template <class T>
T LoadConfig(const std::filesystem::path& assetsRoot, const char* name) {
    std::string source;
    // Must come before Load, because this call is what fills source.
    const nlohmann::json json = ReadConfigFile(assetsRoot, name, source);
    return T::Load(json, source);
}

LuckyWheelSpinTutorialStarterConfig LoadTutorialConfig(const std::filesystem::path& assetsRoot) {
    std::string source;
    const nlohmann::json json = ReadConfigFile(assetsRoot, "spin_tutorial.json", source);
    LuckyWheelSpinTutorialStarterConfig config;
    platform::JsonRecordReader reader(json, source, "LuckyWheelSpinTutorialStarterConfig");
    reader.Read("is_enabled", config._isEnabled);
    reader.Read("starter_id", config._starterId);
    reader.Read("tutorial_id", config._tutorialId);
    return config;
}

// The lambda holds its own copy of value, so the binding stays valid after the installer is gone.
// T must be copyable: it is copied into the lambda and again into the instance.
template <class T>
void BindCopy(platform::di::Container& container, const T& value) {
    container.Bind<T>()
        .FromFactory([value](platform::di::Container&) { return std::make_unique<T>(value); })
        .AsSingle();
}

}  // namespace

LuckyWheelConfigs LuckyWheelConfigsAssetInstaller::LoadConfigs(const std::filesystem::path& assetsRoot) {
    LuckyWheelConfigs configs;
    configs._config = LoadConfig<LuckyWheelConfig>(assetsRoot, "lucky_wheel.json");
    configs._rewardsConfig = LoadConfig<LuckyWheelRewardsConfig>(assetsRoot, "rewards.json");
    configs._wheelSpinsCurrencyConfig =
        LoadConfig<WheelSpinsCurrencyConfig>(assetsRoot, "wheel_spins_currency.json");
    configs._spinAnimationConfig =
        LoadConfig<LuckyWheelSpinAnimationConfig>(assetsRoot, "spin_animation.json");
    configs._tutorialConfig = LoadTutorialConfig(assetsRoot);
    return configs;
}

LuckyWheelConfigsAssetInstaller LuckyWheelConfigsAssetInstaller::FromAssets(
    const std::filesystem::path& assetsRoot) {
    return LuckyWheelConfigsAssetInstaller(LoadConfigs(assetsRoot));
}

std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
LuckyWheelConfigsAssetInstaller::SheetParsers() {
    return Quenby::BalanceSheets::ShippedSheetParsers<LuckyWheelCsvSheetParser>(
        "lucky_wheel", "LuckyWheelConfigsAssetInstaller");
}

void LuckyWheelConfigsAssetInstaller::InstallBindings(platform::di::Container& container) {
    BindCopy(container, _configs._config);
    BindCopy(container, _configs._rewardsConfig);
    BindCopy(container, _configs._wheelSpinsCurrencyConfig);
    BindCopy(container, _configs._spinAnimationConfig);
    BindCopy(container, _configs._tutorialConfig);
}

}  // namespace brevok::App::LuckyWheel
