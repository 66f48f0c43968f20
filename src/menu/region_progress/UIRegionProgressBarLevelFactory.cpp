/*
 * Turns one level entry into a placed marker: the entry's difficulty picks a template key from the
 * visual config, the template is instantiated under the parent, and the marker component found on
 * it is positioned and set up. A difficulty without a template throws, whereas a template that
 * yields no marker is logged and gives null.
 */
#include "menu/region_progress/UIRegionProgressBarLevelFactory.h"

#include <stdexcept>

#include "menu/region_progress/RegionProgressVisualConfig.h"
#include "menu/region_progress/UIRegionProgressLevelEntity.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::RegionProgress {

UIRegionProgressLevelEntity* UIRegionProgressBarLevelFactory::Spawn(const RegionProgressLevelData& levelData,
                                                                    glm::vec2 localPosition,
                                                                    platform::GameObject& parent) {
    // The lookup comes before anything is instantiated, so when it throws there is no object to
    // clean up.
    const std::string& key = GetLevelTemplate(levelData);
    platform::UiSystem* ui = platform::UiSystem::Of(parent);
    platform::GameObject* made = ui != nullptr ? ui->Instantiate(key, parent) : nullptr;
    auto* marker = made != nullptr ? made->GetComponent<UIRegionProgressLevelEntity>() : nullptr;
    if (marker == nullptr) {
        platform::Log::Error("UIRegionProgressBarLevelFactory", "Spawn", "no marker from '" + key + "'");
        // An object without the marker component is destroyed, or it would stay under the parent
        // unowned.
        if (made != nullptr) {
            platform::Destroy(*made);
        }
        return nullptr;
    }
    platform::RectTransform::Of(*made).SetAnchoredPosition(localPosition);
    marker->Setup(levelData);
    return marker;
}

const std::string& UIRegionProgressBarLevelFactory::GetLevelTemplate(const RegionProgressLevelData& levelData) const {
    // Scans in config order and stops at the first match: with two containers for the same
    // difficulty, the second is never used.
    for (const auto& container : _visualConfig.LevelContainers()) {
        if (container.Difficulty == levelData.Difficulty()) {
            return container.ProgressLevelTemplate;
        }
    }
    throw std::logic_error("no region progress marker template for difficulty " +
                           std::to_string(static_cast<int>(levelData.Difficulty())));
}

void UIRegionProgressBarLevelFactory::Despawn(UIRegionProgressLevelEntity* marker) {
    if (marker != nullptr && !marker->IsDestroyed() && !marker->GetGameObject().IsDestroyed()) {
        platform::Destroy(marker->GetGameObject());
    }
}

}  // namespace brevok::RegionProgress
