/*
 * Builds the language list from parsed JSON, keeping document order and skipping unusable entries
 * with a warning instead of failing the load. A document that is not an object, or has no
 * "languages", gives an empty list.
 */
#include "services/localization/LanguagesConfig.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Dravik::Localization {

LanguagesConfig LanguagesConfig::Load(const nlohmann::json& document, std::string_view source) {
    LanguagesConfig config;
    const auto list = document.is_object() ? document.value("languages", nlohmann::json::array())
                                           : nlohmann::json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        LanguageEntry language;
        if (entry.is_object()) {
            language.name = entry.value("name", "");
            language.code = entry.value("code", "");
        }
        // Compares only with entries already accepted, and a match on either field is enough:
        // after English/en, an entry British/en is skipped, so the first one wins.
        const bool repeated = std::any_of(config.languages.begin(), config.languages.end(), [&](const auto& known) {
            return known.name == language.name || known.code == language.code;
        });
        if (language.name.empty() || language.code.empty() || repeated) {
            platform::Log::Warning("LanguagesConfig", "Load",
                                   std::string(source) + ": languages[" + std::to_string(i) +
                                       "] needs a name and a code of its own; skipped");
            continue;
        }
        config.languages.push_back(std::move(language));
    }
    return config;
}

}  // namespace Dravik::Localization
