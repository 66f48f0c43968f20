/*
 * One activation test runs at start, on each level change and, where a remote state source exists,
 * on each of its state changes.
 */
#include "menu/region_progress/RegionProgressInitializer.h"

#include "app/remote_configs/RemoteConfigsStateProvider.h"
#include "battle/progress/ILevelProvider.h"
#include "menu/region_progress/RegionProgressConfigProvider.h"
#include "menu/region_progress/RegionProgressController.h"

namespace brevok::RegionProgress {

void RegionProgressInitializer::Initialize() {
    _subscriptions.Add(_levelProvider.LevelNumChanged, [this](int level) { OnLevelNumChanged(level); });
    if (_remoteStates != nullptr) {
        _subscriptions.Add(_remoteStates->StateChanged, [this](Quenby::RemoteConfigs::EStoragesState) {
            OnLevelNumChanged(_levelProvider.AbsoluteLevelNum());
        });
    }
    // Covers a level that qualifies already, for which no change event need come.
    OnLevelNumChanged(_levelProvider.AbsoluteLevelNum());
}

void RegionProgressInitializer::Dispose() {
    _subscriptions.Clear();
}

// Only ever activates: a failed test leaves an active bar as it is, and repeats have no effect
// because TryActivate returns early. With a threshold of 5, level 4 does nothing and level 5
// activates.
void RegionProgressInitializer::OnLevelNumChanged(int level) {
    if (_configProvider.IsRegionProgressEnabled() && level >= _configProvider.GetAvailableFromLevel()) {
        _controller.TryActivate();
    }
}

}  // namespace brevok::RegionProgress
