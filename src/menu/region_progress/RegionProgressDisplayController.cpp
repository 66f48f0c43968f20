/*
 * An animated run compares the remembered level from the state storage with the current one from
 * the gameplay data and walks the gap one level at a time. ShowAnimationAsync chooses between
 * nothing, a plain redraw and the animation, and ShowForLevels sets the order of the steps. The
 * methods below it turn levels into marker indices, fractions or a whole bar for the view
 * controller. One token is passed down through the waits and the view animations.
 */
#include "menu/region_progress/RegionProgressDisplayController.h"

#include <fmt/format.h>

#include "battle/progress/GameplayDataController.h"
#include "menu/region_progress/RegionProgressCalculations.h"
#include "menu/region_progress/RegionProgressDataFactory.h"
#include "menu/region_progress/RegionProgressInfoPopupService.h"
#include "menu/region_progress/RegionProgressStateStorage.h"
#include "menu/region_progress/RegionProgressViewController.h"
#include "menu/region_progress/RegionProgressVisualConfig.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/shell/UIErrorPopup.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/scene/Ref.h"

namespace brevok::RegionProgress {
namespace {

constexpr const char* Owner = "RegionProgressDisplayController";

}  // namespace

RegionProgressDisplayController::RegionProgressDisplayController(
    Gameplays::GameplayDataController& gameplayDataController, RegionProgressCalculations& calculations,
    RegionProgressViewController& viewController, RegionProgressDataFactory& dataFactory,
    RegionProgressInfoPopupService& infoPopupService, RegionProgressVisualConfig& visualConfig,
    RegionProgressStateStorage& stateStorage, Menu::IGamePopupDiSpawnService& gamePopupSpawnService)
    : _gameplayDataController(gameplayDataController),
      _regionProgressCalculations(calculations),
      _regionProgressViewController(viewController),
      _regionProgressDataFactory(dataFactory),
      _regionProgressInfoPopupService(infoPopupService),
      _regionProgressVisualConfig(visualConfig),
      _regionProgressStateStorage(stateStorage),
      _gamePopupSpawnService(gamePopupSpawnService) {}

// Plain inequality, so a lowered level counts too: remembered 9 with current 7 gives true, as does
// 7 with 9.
bool RegionProgressDisplayController::HasUnshownProgress() {
    const int current = _gameplayDataController.AbsoluteLevelNum();
    return current != _regionProgressStateStorage.LoadLastActiveLevel(current);
}

void RegionProgressDisplayController::Show() {
    _regionProgressViewController.Show(_regionProgressDataFactory.CreateCurrent());
}

platform::Task<> RegionProgressDisplayController::ShowAnimationAsync(platform::CancellationToken token) {
    const int current = _gameplayDataController.AbsoluteLevelNum();
    const int last = _regionProgressStateStorage.LoadLastActiveLevel(current);
    // The old level has to be read before this save, since both use the same stored value.
    // Afterwards another call at the same level finds no difference and ends at the next check.
    _regionProgressStateStorage.SaveLastActiveLevel(current);
    if (current == last) {
        co_return;
    }
    if (current < last) {
        platform::Log::Info(Owner, "ShowAnimationAsync",
                            fmt::format("level lowered from {} to {}; redrawn", last, current));
        // Show builds the bar from the remembered level, which the save above has already set to
        // the lower one.
        Show();
        co_return;
    }
    platform::Log::Info(Owner, "ShowAnimationAsync", fmt::format("from level {} to {}", last, current));
    platform::Ref<Menu::UIScreenLockerPopup> locker(_gamePopupSpawnService.SpawnPopup<Menu::UIScreenLockerPopup>(
        Menu::UIScreenLockerPopup::POPUP_NAME, true));
    // Without a popup the animation still plays, only unlocked.
    if (Menu::UIScreenLockerPopup* shown = locker.Get()) {
        shown->Show();
        platform::Log::Info(Owner, "ShowAnimationAsync", "screen locked");
    }
    // Hides the lock however the steps end: finished, canceled, failed or the frame destroyed.
    struct Unlock {
        // A reference is enough: locker is declared first, so it is destroyed after this guard.
        platform::Ref<Menu::UIScreenLockerPopup>& locker;
        ~Unlock() {
            if (Menu::UIScreenLockerPopup* lock = locker.Get()) {
                lock->Hide();
                platform::Log::Info(Owner, "ShowAnimationAsync", "screen unlocked");
            }
        }
    } unlock{locker};
    // Both waits use their configured time in full; the scale for several levels applies only
    // inside ShowForLevels.
    co_await platform::Delay(_regionProgressVisualConfig.ShowDelay(), platform::DelayType::Scaled, token);
    platform::Task<> levels = ShowForLevels(last, current, token);
    co_await levels;
    co_await platform::Delay(_regionProgressVisualConfig.HideDelay(), platform::DelayType::Scaled, token);
}

platform::Task<> RegionProgressDisplayController::ShowForLevels(int fromLevel, int toLevel,
                                                                platform::CancellationToken token) {
    // Going from 5 to 8 gives 1/3, so the steps of three levels together take about as long as
    // those of one. The equal case avoids dividing by zero; the loop below then does not run.
    const float durationScale =
        toLevel == fromLevel ? 1.0f : 1.0f / static_cast<float>(toLevel - fromLevel);
    // From 5 to 7 the order is: completed 5, move to 6, completed 6, move to 7, current 7, each at
    // scale 0.5.
    for (int level = fromLevel; level < toLevel; ++level) {
        // Must come before the move: the marker index belongs to the bar of this level's region,
        // which a region change replaces.
        platform::Task<> completed = PlayLevelCompletedAsync(level, durationScale, token);
        co_await completed;
        const int nextLevel = level + 1;
        platform::Task<> moved = _regionProgressCalculations.IsSameRegion(level, nextLevel)
                                     ? PlayProgressAnimationAsync(level, nextLevel, durationScale, token)
                                     : TryPlayProgressBarChangeAsync(level, nextLevel, durationScale, token);
        co_await moved;
        // Levels passed on the way get no current pulse. By now a region change has put up the new
        // bar, so the target's index fits it.
        if (nextLevel == toLevel) {
            platform::Task<> current = PlayLevelCurrentAsync(nextLevel, durationScale, token);
            co_await current;
        }
    }
}

// Not a coroutine: the fractions are worked out during the call, so an unmappable level throws
// here and not from the returned task. In a five-stage region, moving from stage index 1 to 2
// fills from 0.25 to 0.5.
platform::Task<> RegionProgressDisplayController::PlayProgressAnimationAsync(int fromLevel, int toLevel,
                                                                             float durationScale,
                                                                             platform::CancellationToken token) {
    const float from = _regionProgressCalculations.GetStageProgressFromLevel(fromLevel);
    const float to = _regionProgressCalculations.GetStageProgressFromLevel(toLevel);
    platform::Log::Info(Owner, "PlayProgressAnimationAsync",
                        fmt::format("fill {} -> {} (levels {} -> {})", from, to, fromLevel, toLevel));
    return _regionProgressViewController.PlayProgressAnimationAsync(from, to, durationScale, std::move(token));
}

platform::Task<> RegionProgressDisplayController::PlayLevelCompletedAsync(int level, float durationScale,
                                                                          platform::CancellationToken token) {
    const int index = _regionProgressCalculations.GetLevelIndexInStage(level);
    platform::Log::Info(Owner, "PlayLevelCompletedAsync", fmt::format("level {} (marker {})", level, index));
    return _regionProgressViewController.PlayLevelCompletedAsync(index, durationScale, std::move(token));
}

platform::Task<> RegionProgressDisplayController::PlayLevelCurrentAsync(int level, float durationScale,
                                                                        platform::CancellationToken token) {
    const int index = _regionProgressCalculations.GetLevelIndexInStage(level);
    platform::Log::Info(Owner, "PlayLevelCurrentAsync", fmt::format("level {} (marker {})", level, index));
    return _regionProgressViewController.PlayLevelCurrentAsync(index, durationScale, std::move(token));
}

platform::Task<> RegionProgressDisplayController::TryPlayProgressBarChangeAsync(int level, int nextLevel,
                                                                                float durationScale,
                                                                                platform::CancellationToken token) {
    if (_regionProgressCalculations.IsSameRegion(level, nextLevel)) {
        co_return;
    }
    // Not awaited and given no token, so the popup runs beside the fade and canceling the show
    // does not stop it from here.
    _regionProgressInfoPopupService.ShowStageChangedInfo().Forget();
    // Built as not active, since nextLevel may be only a step on the way; ShowForLevels plays the
    // current pulse if it is the target.
    RegionProgressDataContainer data = _regionProgressDataFactory.Create(nextLevel, false);
    // The log has to read data here, before it is moved into the view call below.
    platform::Log::Info(Owner, "TryPlayProgressBarChangeAsync",
                        fmt::format("bar of level {} -> bar of level {} ({} markers, fill {}); info popup shown",
                                    level, nextLevel, data.LevelsData().size(), data.Progress()));
    platform::Task<> swap =
        _regionProgressViewController.PlayProgressBarChangeAsync(std::move(data), durationScale, std::move(token));
    co_await swap;
}

}  // namespace brevok::RegionProgress
