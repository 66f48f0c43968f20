#include "menu/region_progress/RegionProgressInitializer.h"

#include "battle/progress/ILevelProvider.h"
#include "menu/region_progress/RegionProgressConfigProvider.h"
#include "menu/region_progress/RegionProgressController.h"

namespace brevok::RegionProgress {

void RegionProgressInitializer::Initialize() {
    _levelNumChanged = _levelProvider.LevelNumChanged.Subscribe([this](int level) { OnLevelNumChanged(level); });
    OnLevelNumChanged(_levelProvider.AbsoluteLevelNum());
}

void RegionProgressInitializer::Dispose() {
    _levelProvider.LevelNumChanged.Unsubscribe(_levelNumChanged);
    _levelNumChanged = 0;
}

void RegionProgressInitializer::OnLevelNumChanged(int level) {
    if (_configProvider.IsRegionProgressEnabled() && level >= _configProvider.GetAvailableFromLevel()) {
        _controller.TryActivate();
    }
}

}  // namespace brevok::RegionProgress
