/*
 * Instantiates the bar template under a parent, fetches the bar component from it and sets it up
 * with the region's data, handing on the marker factory. No UI system, no object or no component
 * is logged and gives null, while an exception from Setup reaches the caller. Either way an object
 * already made is destroyed first.
 */
#include "menu/region_progress/UIRegionProgressBarFactory.h"

#include "menu/region_progress/RegionProgressVisualConfig.h"
#include "menu/region_progress/UIRegionProgressBarEntity.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace brevok::RegionProgress {

UIRegionProgressBarEntity* UIRegionProgressBarFactory::Spawn(const RegionProgressDataContainer& data,
                                                             platform::GameObject& parent) {
    const std::string& key = _visualConfig.RegionProgressBarTemplate();
    platform::UiSystem* ui = platform::UiSystem::Of(parent);
    platform::GameObject* made = ui != nullptr ? ui->Instantiate(key, parent) : nullptr;
    auto* bar = made != nullptr ? made->GetComponent<UIRegionProgressBarEntity>() : nullptr;
    if (bar == nullptr) {
        platform::Log::Error("UIRegionProgressBarFactory", "Spawn", "no region bar from '" + key + "'");
        // The template can yield an object that lacks the bar component; nobody would hold that
        // object, so it must go here.
        if (made != nullptr) {
            platform::Destroy(*made);
        }
        return nullptr;
    }
    try {
        bar->Setup(data, _levelFactory);
    } catch (...) {
        // A bar that could not be set up is not left behind half-built.
        platform::Destroy(*made);
        throw;
    }
    return bar;
}

void UIRegionProgressBarFactory::Despawn(UIRegionProgressBarEntity* bar) {
    if (bar != nullptr && !bar->IsDestroyed() && !bar->GetGameObject().IsDestroyed()) {
        platform::Destroy(bar->GetGameObject());
    }
}

}  // namespace brevok::RegionProgress
