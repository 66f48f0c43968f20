/*
 * Fills the blocker column of a perk cell from one row's data. UpdateContent asks the row for a
 * blocker, hides the column if there is none, and otherwise switches the two containers and lets
 * FillFor turn the two passed flags into a fill.
 */
#include "core_upgrades/perks/cells/UIPerksBlockerContent.h"

#include "core_upgrades/perks/model/PerksGroupData.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace brevok::CoreUpgrades::Perks {
namespace {

// Accepts a null object, so a container left unset in the template is skipped, and leaves an
// object already in the wanted state alone.
void SetActive(platform::GameObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

}  // namespace

void UIPerksBlockerContent::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIPerksBlockerContent>("UIPerksBlockerContent")
        .Field("canvasGroup", &UIPerksBlockerContent::_canvasGroup)
        .Field("lockedContainer", &UIPerksBlockerContent::_lockedContainer)
        .Field("unlockedContainer", &UIPerksBlockerContent::_unlockedContainer)
        .Field("progressImage", &UIPerksBlockerContent::_progressImage)
        .Field("leftUpgradeType", &UIPerksBlockerContent::_leftUpgradeType)
        .Field("rightUpgradeType", &UIPerksBlockerContent::_rightUpgradeType);
}

// Left only gives origin 0 and 0.5, right only origin 1 and 0.5, both origin 0 and 1. With neither
// passed the origin is 1, which does not matter at amount 0.
PerksBlockerFill UIPerksBlockerContent::FillFor(bool leftPassed, bool rightPassed) {
    PerksBlockerFill fill;
    fill.origin = leftPassed ? 0 : 1;
    fill.amount = leftPassed && rightPassed ? 1.0f : (leftPassed || rightPassed ? 0.5f : 0.0f);
    return fill;
}

// Alpha alone would leave an invisible column that still catches taps, so raycasts and interaction
// follow it.
void UIPerksBlockerContent::Show(bool shown) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(shown);
        group->SetInteractable(shown);
    }
}

void UIPerksBlockerContent::UpdateContent(const PerksGroupData& row) {
    PerksBlockerData blocker;
    // The early return leaves the containers and the fill as they were; the next blocker row sets
    // them again.
    if (!row.TryGetPerksBlockerData(blocker)) {
        Show(false);
        return;
    }
    Show(true);
    SetActive(_lockedContainer.Get(), blocker.IsBlocked);
    SetActive(_unlockedContainer.Get(), !blocker.IsBlocked);
    if (platform::Image* image = _progressImage.Get()) {
        const PerksBlockerFill fill = FillFor(blocker.FullyUpgradedTypes.Get(_leftUpgradeType),
                                              blocker.FullyUpgradedTypes.Get(_rightUpgradeType));
        image->SetFillOrigin(fill.origin);
        image->SetFillAmount(fill.amount);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
