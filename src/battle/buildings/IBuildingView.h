// What a building asks of its view: the visuals that pop in, the selection and aim highlights, the
// shakes and the skill effects, and the skin. The presentation implements it; a building without a
// view (headless tests, bench) simply has none. Calls come on the main thread, from the building's
// commands, never from the per-frame production.
#pragma once

#include "battle/buildings/EBuildingEffectType.h"

namespace brevok::Gameplays {

class Building;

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
};

}  // namespace brevok::Gameplays
