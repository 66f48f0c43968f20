/*
 * Loads the booster definitions and looks them up by id with a linear scan, so the first of two
 * equal ids wins. GetBoosterConfig replaces a miss with the fallback, while ContainsBoosterConfig
 * and FindBoosterConfig report it as a miss. Returned pointers lead into the collection's own
 * storage and must not outlive it.
 */
#include "skins/boosters/BoosterConfigCollection.h"

#include "economy/content/ContentReader.h"
#include "platform/core/Log.h"

namespace brevok::Boosters {

BoosterConfigCollection BoosterConfigCollection::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "BoosterConfigCollection", std::string(source));
    BoosterConfigCollection collection;
    if (const auto* boosters = reader.Find("boosters"); boosters != nullptr && boosters->is_array()) {
        for (const auto& booster : *boosters) {
            collection._boosterConfigs.push_back(BoosterConfig::Load(booster, source));
        }
    }
    // The fallback is held apart from the list, so its own id can't be found by a lookup unless a
    // listed definition shares it.
    if (const auto* fallback = reader.Find("fallback")) {
        collection._fallbackBoosterConfig = BoosterConfig::Load(*fallback, std::string(source) + ": fallback");
    } else {
        reader.Warn("no fallback booster definition");
    }
    reader.Finish();
    return collection;
}

const BoosterConfig* BoosterConfigCollection::GetBoosterConfig(std::string_view id) const {
    for (const BoosterConfig& config : _boosterConfigs) {
        if (config.Id() == id) {
            return &config;
        }
    }
    platform::Log::Warning("BoosterConfigCollection", "GetBoosterConfig",
                           "BoosterConfig with id " + std::string(id) + " not found. Using fallback.");
    // The optional is tested before it is dereferenced; callers have to handle null when no
    // fallback was loaded.
    return _fallbackBoosterConfig ? &*_fallbackBoosterConfig : nullptr;
}

// Tells a defined id from one that GetBoosterConfig would answer with the fallback, and logs
// nothing.
bool BoosterConfigCollection::ContainsBoosterConfig(std::string_view id) const {
    for (const BoosterConfig& config : _boosterConfigs) {
        if (config.Id() == id) {
            return true;
        }
    }
    return false;
}

BoosterConfig* BoosterConfigCollection::FindBoosterConfig(std::string_view id) {
    for (BoosterConfig& config : _boosterConfigs) {
        if (config.Id() == id) {
            return &config;
        }
    }
    return nullptr;
}

}  // namespace brevok::Boosters
