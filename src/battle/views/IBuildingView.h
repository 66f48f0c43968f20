// What a building's view is told: the visuals that pop in, the selection and aim highlights, the
// shakes and the skill effects, and the skin. The presentation implements it; a building without a
// view (headless tests, bench) simply has none. The building itself calls no view: its looks come as
// records of the step events, which Play turns into these calls after the frame's steps. Main thread
// only.
#pragma once

#include "battle/buildings/EBuildingEffectType.h"

namespace brevok::Gameplays {

class Building;
struct BattleStepEvent;

class IBuildingView {
public:
    virtual ~IBuildingView() = default;

    // Applies the owner's skin; called once, when the building is first set up.
    virtual void SetupSkin(Building& building) = 0;
    // Containers pop in (animated) or vanish at once.
    virtual void SetVisible(bool isVisible) = 0;
    // The source highlight, in the allied colour.
    virtual void ShowSelection() = 0;
    // The target highlight, in the allied colour or the enemy colour.
    virtual void ShowAim(bool allied) = 0;
    // Fades both highlights out.
    virtual void HideHighlights() = 0;

    virtual void ShakeContainers() = 0;
    virtual void SetMiniShakeActive(bool isActive) = 0;
    virtual void SetProductionBoostLoopBumpActive(bool isActive) = 0;
    virtual void PlayDurationEffect(EBuildingEffectType type) = 0;
    virtual void StopDurationEffect(EBuildingEffectType type, bool force) = 0;
    virtual void PlayOneShotEffect(EBuildingEffectType type) = 0;

    // Makes the call a building look record stands for; false for a record of another kind.
    static bool Play(IBuildingView& view, const BattleStepEvent& event);
};

}  // namespace brevok::Gameplays
