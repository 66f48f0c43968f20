// How the region bar looks and moves: the bar's template, one marker template per stage difficulty,
// the waits around the animation, the per-step durations (each multiplied by the animation's
// duration scale) and the new-region info popup's term and time. Seconds throughout. Read from its
// asset with Load; every field has a default, and a marker entry without a known difficulty or a
// template is logged and left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/levels/EStageDifficulty.h"

namespace brevok::RegionProgress {

class RegionProgressVisualConfig {
public:
    struct RegionProgressBarLevelContainer {
        Gameplays::EStageDifficulty Difficulty = Gameplays::EStageDifficulty::NONE;
        // The template key of the marker.
        std::string ProgressLevelTemplate;
    };

    // Reads "regionProgressBarTemplate", "showDelay", "hideDelay", "progressBarDuration",
    // "changeProgressBarDuration", "changeLevelStateDuration", "levelContainers" ([{"difficulty":
    // name, "template": key}]), "infoPopupShowDuration" and "infoPopupLocalizedString" (a term).
    [[nodiscard]] static RegionProgressVisualConfig Load(const nlohmann::json& record, std::string_view source);

    [[nodiscard]] const std::string& RegionProgressBarTemplate() const { return _regionProgressBarTemplate; }
    [[nodiscard]] float ShowDelay() const { return _showDelay; }
    [[nodiscard]] float HideDelay() const { return _hideDelay; }
    [[nodiscard]] float ProgressBarDuration() const { return _progressBarDuration; }
    [[nodiscard]] float ChangeProgressBarDuration() const { return _changeProgressBarDuration; }
    [[nodiscard]] float ChangeLevelStateDuration() const { return _changeLevelStateDuration; }
    [[nodiscard]] const std::vector<RegionProgressBarLevelContainer>& LevelContainers() const {
        return _levelContainers;
    }
    [[nodiscard]] float InfoPopupShowDuration() const { return _infoPopupShowDuration; }
    [[nodiscard]] const std::string& InfoPopupLocalizedString() const { return _infoPopupLocalizedString; }

    // The marker template of the first container of difficulty; none when no container has it.
    [[nodiscard]] std::optional<std::string> FindLevelTemplate(Gameplays::EStageDifficulty difficulty) const;

private:
    std::string _regionProgressBarTemplate = "ui/menu/region_progress_bar";
    float _showDelay = 0.3f;
    float _hideDelay = 0.3f;
    float _progressBarDuration = 0.6f;
    float _changeProgressBarDuration = 0.6f;
    float _changeLevelStateDuration = 0.4f;
    std::vector<RegionProgressBarLevelContainer> _levelContainers;
    float _infoPopupShowDuration = 2.0f;
    std::string _infoPopupLocalizedString = "Menu/RegionProgress/NewRegion";
};

}  // namespace brevok::RegionProgress
