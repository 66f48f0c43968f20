/*
 * Compares what the rule wants with what the state says and asks the flow for a transition only
 * when they differ. A level change that leaves the two in agreement therefore does nothing.
 */
#include "pvp/region_rush/flow/RegionRushAutoStartController.h"

#include "battle/progress/ILevelProvider.h"
#include "pvp/region_rush/flow/RegionRushFlowProvider.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/stages/RegionRushRemoteConfig.h"

namespace brevok::RegionRush {

bool RegionRushActivationCheckerByRules::CanBeActivated() const {
    return _remote.IsEnabled() && CanShowByLevel();
}

bool RegionRushActivationCheckerByRules::CanShowByLevel() const {
    // The start level itself counts: with a start level of 20, level 19 fails and level 20 passes.
    return _level.AbsoluteLevelNum() >= _remote.ActivateFromLevel();
}

void RegionRushAutoStartController::Initialize() {
    ApplyRule();
    // Asked after the rule has run, so a race just switched off is not loaded.
    if (_state.IsActive()) {
        _flow.Load();
    }
    _levelChanged = _level.LevelNumChanged.Subscribe([this](int) { ApplyRule(); });
}

void RegionRushAutoStartController::Dispose() {
    _level.LevelNumChanged.Unsubscribe(_levelChanged);
    _levelChanged = 0;
}

void RegionRushAutoStartController::ApplyRule() {
    if (_rules.CanBeActivated()) {
        if (!_state.IsActive()) {
            (void)_flow.TryActivate();
        }
        return;
    }
    if (_state.IsActive()) {
        (void)_flow.TryDeactivate();
        (void)_flow.TryFinishStage();
        _flow.Reset(true);
    }
}

}  // namespace brevok::RegionRush
