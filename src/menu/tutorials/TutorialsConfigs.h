// Every tutorial of the game and the menu starters' priority order, read from one JSON asset:
//   {"tutorials": [{"id": ..., "steps": [...]}], "menuStartersQueue": ["starter_id", ...],
//    "starters": {"<starter key>": {...}}}
// ("starters" holds the game starters' configs, each read by its own feature's installer).
// GetTutorialConfig finds a tutorial by id ignoring letter case (null when none).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "menu/tutorials/TutorialConfig.h"

namespace Dravik::Tutorials {

class TutorialsConfigs {
public:
    TutorialsConfigs() = default;
    explicit TutorialsConfigs(std::vector<TutorialConfig> configs) : _configs(std::move(configs)) {}

    static TutorialsConfigs Load(const nlohmann::json& document, std::string_view source);

    [[nodiscard]] const std::vector<TutorialConfig>& Configs() const { return _configs; }
    [[nodiscard]] const TutorialConfig* GetTutorialConfig(std::string_view tutorialId) const;
    [[nodiscard]] const std::vector<std::string>& MenuStartersQueue() const { return _menuStartersQueue; }

private:
    std::vector<TutorialConfig> _configs;
    std::vector<std::string> _menuStartersQueue;
};

// Ordinal comparison ignoring letter case (ASCII).
[[nodiscard]] bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Dravik::Tutorials
