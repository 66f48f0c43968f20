// The script of the region bar. It draws the remembered level's state, and when the menu's window
// runs it plays the way from the remembered level to the current one behind a screen lock: the
// lock, a wait, for every level gained a completed pulse of that level's marker and a fill to the
// next level's fraction (a cross-fade to the next region's bar, with the new-region popup, where
// the region changes), the current pulse of the target's marker, a wait, and the lock hidden. Every
// step lasts its configured time divided by the number of levels gained. The current level is
// remembered before anything is drawn, so an animation that is cut short counts as shown and any
// bar drawn later shows the final state. A level lowered since draws at once, without lock or
// waits. It keeps no state between calls. Main thread only.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayDataController;
}

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::RegionProgress {

class RegionProgressCalculations;
class RegionProgressDataFactory;
class RegionProgressInfoPopupService;
class RegionProgressStateStorage;
class RegionProgressViewController;
class RegionProgressVisualConfig;

class RegionProgressDisplayController final {
public:
    using Inject = platform::di::Inject<Gameplays::GameplayDataController&, RegionProgressCalculations&,
                                        RegionProgressViewController&, RegionProgressDataFactory&,
                                        RegionProgressInfoPopupService&, RegionProgressVisualConfig&,
                                        RegionProgressStateStorage&, Menu::IGamePopupDiSpawnService&>;
    RegionProgressDisplayController(Gameplays::GameplayDataController& gameplayDataController,
                                    RegionProgressCalculations& calculations,
                                    RegionProgressViewController& viewController,
                                    RegionProgressDataFactory& dataFactory,
                                    RegionProgressInfoPopupService& infoPopupService,
                                    RegionProgressVisualConfig& visualConfig, RegionProgressStateStorage& stateStorage,
                                    Menu::IGamePopupDiSpawnService& gamePopupSpawnService);
    RegionProgressDisplayController(const RegionProgressDisplayController&) = delete;
    RegionProgressDisplayController& operator=(const RegionProgressDisplayController&) = delete;

    // The current level differs from the remembered one; the first call ever remembers the current
    // level and answers false.
    [[nodiscard]] bool HasUnshownProgress();
    // Draws the remembered level's state on every view, without animation.
    void Show();
    // Remembers the current level, then animates to it (see above). Fails with std::invalid_argument
    // for a level the funnel cannot map, the lock hidden all the same.
    platform::Task<> ShowAnimationAsync(platform::CancellationToken token);

    platform::Task<> ShowForLevels(int fromLevel, int toLevel, platform::CancellationToken token);
    platform::Task<> PlayProgressAnimationAsync(int fromLevel, int toLevel, float durationScale,
                                                platform::CancellationToken token);
    platform::Task<> PlayLevelCompletedAsync(int level, float durationScale, platform::CancellationToken token);
    platform::Task<> PlayLevelCurrentAsync(int level, float durationScale, platform::CancellationToken token);
    // The cross-fade to nextLevel's region; at once when both levels share a region.
    platform::Task<> TryPlayProgressBarChangeAsync(int level, int nextLevel, float durationScale,
                                                   platform::CancellationToken token);

private:
    Gameplays::GameplayDataController& _gameplayDataController;
    RegionProgressCalculations& _regionProgressCalculations;
    RegionProgressViewController& _regionProgressViewController;
    RegionProgressDataFactory& _regionProgressDataFactory;
    RegionProgressInfoPopupService& _regionProgressInfoPopupService;
    RegionProgressVisualConfig& _regionProgressVisualConfig;
    RegionProgressStateStorage& _regionProgressStateStorage;
    Menu::IGamePopupDiSpawnService& _gamePopupSpawnService;
};

}  // namespace brevok::RegionProgress
