/*
 * Reads the bar's look and timings from a JSON record and answers which marker template belongs to
 * a difficulty. Load fills the plain fields first, then checks the marker entries one by one; a
 * bad entry costs a warning and that marker, not the whole config.
 */
#include "menu/region_progress/RegionProgressVisualConfig.h"

#include <string>

#include "platform/store/JsonRecordReader.h"

namespace brevok::RegionProgress {
namespace {

// The comparison is exact, including case; an unknown name gives nullopt, which makes Load drop
// the entry.
std::optional<Gameplays::EStageDifficulty> DifficultyNamed(const std::string& name) {
    for (const auto& [known, difficulty] : Gameplays::StageDifficultyNames()) {
        if (known == name) {
            return difficulty;
        }
    }
    return std::nullopt;
}

}  // namespace

RegionProgressVisualConfig RegionProgressVisualConfig::Load(const nlohmann::json& record,
                                                            std::string_view source) {
    RegionProgressVisualConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "RegionProgressVisualConfig");
    reader.Read("regionProgressBarTemplate", config._regionProgressBarTemplate);
    reader.Read("showDelay", config._showDelay);
    reader.Read("hideDelay", config._hideDelay);
    reader.Read("progressBarDuration", config._progressBarDuration);
    reader.Read("changeProgressBarDuration", config._changeProgressBarDuration);
    reader.Read("changeLevelStateDuration", config._changeLevelStateDuration);
    reader.Read("infoPopupShowDuration", config._infoPopupShowDuration);
    reader.Read("infoPopupLocalizedString", config._infoPopupLocalizedString);
    const nlohmann::json& containers = reader.Child("levelContainers");
    // A null node passes without a warning, while any other non-array is reported.
    if (!containers.is_null() && !containers.is_array()) {
        reader.Warn("'levelContainers' is not an array; no marker templates");
    }
    // The array test is repeated here because size() of a JSON number or string is 1, which would
    // otherwise start the loop.
    for (std::size_t i = 0; containers.is_array() && i < containers.size(); ++i) {
        const nlohmann::json& entry = containers[i];
        // Puts the position into the warnings: the third entry is reported as levelContainers[2]
        // after the source name.
        const std::string place = "levelContainers[" + std::to_string(i) + "]";
        RegionProgressBarLevelContainer container;
        platform::JsonRecordReader entryReader(entry, std::string(source) + ": " + place,
                                               "RegionProgressVisualConfig");
        std::string difficulty;
        entryReader.Read("difficulty", difficulty);
        entryReader.Read("template", container.ProgressLevelTemplate);
        const std::optional<Gameplays::EStageDifficulty> known = DifficultyNamed(difficulty);
        if (!known || container.ProgressLevelTemplate.empty()) {
            entryReader.Warn("needs a known 'difficulty' and a 'template'; left out");
            continue;
        }
        container.Difficulty = *known;
        config._levelContainers.push_back(std::move(container));
    }
    return config;
}

// Searches in file order, so the earlier of two entries for one difficulty wins. Returns a copy of
// the template name, or nullopt when the difficulty has no entry.
std::optional<std::string> RegionProgressVisualConfig::FindLevelTemplate(
    Gameplays::EStageDifficulty difficulty) const {
    for (const RegionProgressBarLevelContainer& container : _levelContainers) {
        if (container.Difficulty == difficulty) {
            return container.ProgressLevelTemplate;
        }
    }
    return std::nullopt;
}

}  // namespace brevok::RegionProgress
