/*
 * Translates one recorded building look into the matching call on a view. It keeps no state, so
 * the result depends only on the record, and the return value tells the caller whether the record
 * was a building look at all.
 */
#include "battle/views/IBuildingView.h"

#include "battle/data/BattleStepEvents.h"

namespace brevok::Gameplays {

bool IBuildingView::Play(IBuildingView& view, const BattleStepEvent& event) {
    // Read up front for every kind, but only the three effect cases use it; for the others the
    // value carries no meaning.
    const auto effect = static_cast<EBuildingEffectType>(event.Effect);
    switch (event.Kind) {
        case EBattleStepEvent::BuildingVisible:
            view.SetVisible(event.IsOn);
            return true;
        case EBattleStepEvent::BuildingSelectionShown:
            view.ShowSelection();
            return true;
        case EBattleStepEvent::BuildingAimShown:
            view.ShowAim(event.IsOn);
            return true;
        case EBattleStepEvent::BuildingHighlightsHidden:
            view.HideHighlights();
            return true;
        case EBattleStepEvent::BuildingShaken:
            view.ShakeContainers();
            return true;
        case EBattleStepEvent::BuildingMiniShake:
            view.SetMiniShakeActive(event.IsOn);
            return true;
        case EBattleStepEvent::BuildingBoostBump:
            view.SetProductionBoostLoopBumpActive(event.IsOn);
            return true;
        case EBattleStepEvent::BuildingEffectStarted:
            view.PlayDurationEffect(effect);
            return true;
        case EBattleStepEvent::BuildingEffectStopped:
            // Records carry no force flag, so a stop that comes this way is never forced.
            view.StopDurationEffect(effect, false);
            return true;
        case EBattleStepEvent::BuildingOneShotEffect:
            view.PlayOneShotEffect(effect);
            return true;
        // Kinds meant for others, such as FighterBurst, leave the view untouched.
        default:
            return false;
    }
}

}  // namespace brevok::Gameplays
