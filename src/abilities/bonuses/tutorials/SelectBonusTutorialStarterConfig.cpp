/*
 * Turns the tutorial JSON into starter configs, tolerating a wrong shape: a bad root gives an
 * empty list, and a bad entry costs just itself.
 */
#include "abilities/bonuses/tutorials/SelectBonusTutorialStarterConfig.h"

#include "platform/core/Log.h"

namespace brevok::Bonuses::Tutorials {

SelectBonusTutorialStarterConfigs SelectBonusTutorialStarterConfigs::Load(const nlohmann::json& json,
                                                                         std::string_view source) {
    SelectBonusTutorialStarterConfigs configs;
    // Only logs; the caller must still return or continue afterwards.
    const auto skip = [&](const std::string& why) {
        platform::Log::Warning("SelectBonusTutorialStarterConfig", "Load", std::string(source) + ": " + why);
    };
    if (!json.is_object() || !json.contains("starters") || !json["starters"].is_array()) {
        skip("no \"starters\" array; no bonus tutorial will start");
        return configs;
    }
    for (const auto& entry : json["starters"]) {
        SelectBonusTutorialStarterConfig config;
        // The order matters: each key is checked for presence and type before it is read, since
        // get<std::string> throws on a non-string. TryParseExact comes last and also fills
        // config.BonusType, so past this test the kind is already set.
        if (!entry.is_object() || !entry.contains("tutorial_id") || !entry["tutorial_id"].is_string() ||
            entry["tutorial_id"].get<std::string>().empty() || !entry.contains("bonus_type") ||
            !entry["bonus_type"].is_string() ||
            !BonusTypeExtensions::TryParseExact(entry["bonus_type"].get<std::string>(), config.BonusType)) {
            skip("a starter needs a \"tutorial_id\" and a known \"bonus_type\"; skipped: " + entry.dump());
            continue;
        }
        config.TutorialId = entry["tutorial_id"].get<std::string>();
        // Keeps file order, which is the priority order; duplicates are not filtered. If the
        // second of three entries has an empty id, the first and third remain, in that order.
        configs.Configs.push_back(std::move(config));
    }
    return configs;
}

}  // namespace brevok::Bonuses::Tutorials
