// The shipped languages ("configs/languages"): each language's name, as the game speaks of it, and
// the code of its term file in assets/localization. {"languages": [{"name": "English", "code":
// "en"}, ...]} in display order; an entry without a name or code, or repeating one, is logged and
// skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Dravik::Localization {

struct LanguageEntry {
    std::string name;
    std::string code;
};

struct LanguagesConfig {
    static constexpr std::string_view Key = "configs/languages";

    std::vector<LanguageEntry> languages;

    [[nodiscard]] static LanguagesConfig Load(const nlohmann::json& document, std::string_view source);
};

}  // namespace Dravik::Localization
