/*
 * Turns the tutorials JSON into a list of configs and a starter order, then answers lookups by id.
 * Bad input at this level is tolerated: a document that is not an object gives an empty result
 * with a warning.
 */
#include "menu/tutorials/TutorialsConfigs.h"

#include <cctype>

#include "platform/core/Log.h"

namespace Dravik::Tutorials {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char above 127
        // may be, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

TutorialsConfigs TutorialsConfigs::Load(const nlohmann::json& document, std::string_view source) {
    TutorialsConfigs configs;
    if (!document.is_object()) {
        platform::Log::Warning("TutorialsConfigs", "Load", std::string(source) + ": expected an object");
        return configs;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "tutorials" && key != "menuStartersQueue" && key != "starters") {
            platform::Log::Warning("TutorialsConfigs", "Load",
                                   std::string(source) + ": unknown key '" + key + "'; skipped");
        }
    }
    // A missing key falls back to an empty array, so both lists are optional.
    for (const auto& record : document.value("tutorials", nlohmann::json::array())) {
        configs._configs.push_back(TutorialConfig::Load(record, source));
    }
    for (const auto& id : document.value("menuStartersQueue", nlohmann::json::array())) {
        // Entries that are not strings are dropped without a warning; the rest keep their order.
        if (id.is_string()) {
            configs._menuStartersQueue.push_back(id.get<std::string>());
        }
    }
    return configs;
}

// Scans in file order, so of two ids differing only in case the earlier wins. The pointer refers
// into this object's own list and must not outlive it.
const TutorialConfig* TutorialsConfigs::GetTutorialConfig(std::string_view tutorialId) const {
    for (const TutorialConfig& config : _configs) {
        if (EqualsIgnoreCase(config.Id(), tutorialId)) {
            return &config;
        }
    }
    return nullptr;
}

}  // namespace Dravik::Tutorials
