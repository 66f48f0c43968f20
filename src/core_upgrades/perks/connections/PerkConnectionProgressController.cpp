/*
 * Works out which share of one block the line has covered and passes it on through
 * ProgressChanged. Setup and the shown event jump straight to the value, while the upgrade event
 * starts a linear run that Tick moves on until its end time. Each path stores the current value
 * before raising it, so a listener that reads CurrentProgress sees the same number.
 */
#include "core_upgrades/perks/connections/PerkConnectionProgressController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core_upgrades/perks/connections/PerkConnectionConfig.h"
#include "core_upgrades/perks/model/PerkIndexCalculator.h"
#include "core_upgrades/perks/model/PerksConstants.h"
#include "core_upgrades/perks/model/PerksGroupDataProvider.h"
#include "core_upgrades/perks/screen/PerksAnimationConfig.h"
#include "core_upgrades/perks/screen/PerksController.h"
#include "platform/core/Clock.h"

namespace brevok::CoreUpgrades::Perks {
namespace {

bool ApproximatelyEqual(float a, float b) {
    // The tiny floor makes two zeros equal: the relative part is then 0 and the comparison is
    // strict.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

}  // namespace

void PerkConnectionProgressController::Initialize() {
    _shown = _controller.DataUpdatedOnShown.Subscribe([this] { SetWithoutAnimation(); });
    _upgraded = _controller.DataUpdatedOnUpgrade.Subscribe([this](app::EUpgradeType) { OnUpgraded(); });
}

void PerkConnectionProgressController::Dispose() {
    _controller.DataUpdatedOnShown.Unsubscribe(_shown);
    _controller.DataUpdatedOnUpgrade.Unsubscribe(_upgraded);
    _animating = false;
}

float PerkConnectionProgressController::BlockProgress() const {
    int target = _provider.GetUpgradeTypeIndex(_config._upgradeType) + 1;
    if (PerkIndexCalculator::IsBlockerIndex(target)) {
        bool allPassed = true;
        for (app::EUpgradeType type : PerksConstants::TYPES) {
            // A type whose next step is the blocker row itself counts as having reached it: for
            // target 5, an index of 4 is enough.
            allPassed = allPassed && _provider.GetUpgradeTypeIndex(type) + 1 >= target;
        }
        if (allPassed) {
            ++target;
        }
    }
    // With first row 6 and six rows to a block, target 9 gives 0.5. A target before the block
    // clamps to 0, one beyond it to 1.
    const float progress = static_cast<float>(target - _firstIndexInBlock) /
                           static_cast<float>(PerksConstants::LEVELS_WITH_BLOCKER_INTERVAL);
    return std::clamp(progress, 0.0f, 1.0f);
}

void PerkConnectionProgressController::Setup(int firstIndexInBlock) {
    _firstIndexInBlock = firstIndexInBlock;
    SetWithoutAnimation();
}

void PerkConnectionProgressController::SetWithoutAnimation() {
    _animating = false;
    _currentProgress = BlockProgress();
    ProgressChanged.Invoke(_currentProgress);
}

void PerkConnectionProgressController::OnUpgraded() {
    _animating = false;
    _start = _clock.Time();
    _end = _start + _animation.PerkConnectionsAnimationDuration();
    // Starting from the value on show lets a purchase during a run carry on without a jump.
    _from = _currentProgress;
    _to = BlockProgress();
    if (ApproximatelyEqual(_from, _to)) {
        return;
    }
    _animating = true;
    // Stepping at once raises a value without waiting for the next tick; with a duration of zero
    // it is already the final one.
    Step();
}

void PerkConnectionProgressController::Tick() {
    if (_animating) {
        Step();
    }
}

void PerkConnectionProgressController::Step() {
    const double now = _clock.Time();
    const double duration = _end - _start;
    const float t =
        duration > 0.0 ? static_cast<float>(std::clamp((now - _start) / duration, 0.0, 1.0)) : 1.0f;
    _currentProgress = _from + (_to - _from) * t;
    ProgressChanged.Invoke(_currentProgress);
    // The last value goes out while IsAnimating is still true.
    if (now >= _end) {
        _animating = false;
    }
}

}  // namespace brevok::CoreUpgrades::Perks
