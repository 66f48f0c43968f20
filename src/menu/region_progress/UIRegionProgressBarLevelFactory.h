// Makes and destroys the markers of region bars, each from the visual config's template for its
// stage's difficulty. Main thread only.
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "menu/region_progress/RegionProgressLevelData.h"
#include "platform/di/Inject.h"

namespace platform {
class GameObject;
}

namespace brevok::RegionProgress {

class RegionProgressVisualConfig;
class UIRegionProgressLevelEntity;

class UIRegionProgressBarLevelFactory final {
public:
    using Inject = platform::di::Inject<RegionProgressVisualConfig&>;
    explicit UIRegionProgressBarLevelFactory(RegionProgressVisualConfig& visualConfig) : _visualConfig(visualConfig) {}
    UIRegionProgressBarLevelFactory(const UIRegionProgressBarLevelFactory&) = delete;
    UIRegionProgressBarLevelFactory& operator=(const UIRegionProgressBarLevelFactory&) = delete;

    // A marker under parent at localPosition, set up for levelData; null (logged) when the template
    // does not make one. Throws std::logic_error when no template serves the entry's difficulty.
    UIRegionProgressLevelEntity* Spawn(const RegionProgressLevelData& levelData, glm::vec2 localPosition,
                                       platform::GameObject& parent);
    // The template key of the first container of the entry's difficulty; throws std::logic_error
    // when there is none.
    [[nodiscard]] const std::string& GetLevelTemplate(const RegionProgressLevelData& levelData) const;
    // Destroys the marker's object; nothing for null or a marker destroyed already.
    void Despawn(UIRegionProgressLevelEntity* marker);

private:
    RegionProgressVisualConfig& _visualConfig;
};

}  // namespace brevok::RegionProgress
