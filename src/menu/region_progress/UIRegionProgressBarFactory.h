// Makes and destroys region bars from the visual config's bar template. Main thread only.
#pragma once

#include "menu/region_progress/RegionProgressDataContainer.h"
#include "platform/di/Inject.h"

namespace platform {
class GameObject;
}

namespace brevok::RegionProgress {

class RegionProgressVisualConfig;
class UIRegionProgressBarEntity;
class UIRegionProgressBarLevelFactory;

class UIRegionProgressBarFactory final {
public:
    using Inject = platform::di::Inject<RegionProgressVisualConfig&, UIRegionProgressBarLevelFactory&>;
    UIRegionProgressBarFactory(RegionProgressVisualConfig& visualConfig, UIRegionProgressBarLevelFactory& levelFactory)
        : _visualConfig(visualConfig), _levelFactory(levelFactory) {}
    UIRegionProgressBarFactory(const UIRegionProgressBarFactory&) = delete;
    UIRegionProgressBarFactory& operator=(const UIRegionProgressBarFactory&) = delete;

    // A bar under parent set up for data; null (logged) when the template does not make one.
    UIRegionProgressBarEntity* Spawn(const RegionProgressDataContainer& data, platform::GameObject& parent);
    // Destroys the bar's object; nothing for null or a bar destroyed already.
    void Despawn(UIRegionProgressBarEntity* bar);

private:
    RegionProgressVisualConfig& _visualConfig;
    UIRegionProgressBarLevelFactory& _levelFactory;
};

}  // namespace brevok::RegionProgress
