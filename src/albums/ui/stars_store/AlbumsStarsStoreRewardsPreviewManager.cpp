/*
 * Turns the rewards of the safe kept by a store item into tooltip entries and hands them, with the
 * item's placement and timing, to the tooltip system.
 */
#include "albums/ui/stars_store/AlbumsStarsStoreRewardsPreviewManager.h"

#include <vector>

#include "albums/ui/stars_store/UIBuySafeStoreItem.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "menu/ui_kit/UITooltipParams.h"

namespace brevok::App::Albums {

void AlbumsStarsStoreRewardsPreviewManager::Show(const UI::UIBuySafeStoreItem& storeItem) {
    const SafeData* safe = storeItem.GetSafeData();
    if (safe == nullptr) {
        return;
    }
    std::vector<Dravik::Tooltips::TooltipData> entries;
    for (const project::Rewards::RewardDataPtr& data : safe->Rewards.Rewards()) {
        project::Rewards::RewardEntityData reward;
        // The null test comes first because the pointer is dereferenced for the parse. Of three
        // rewards where one is null or fails to parse, two entries remain, in the safe's order.
        if (data != nullptr && _entities.TryParseReward(*data, reward)) {
            entries.push_back(_tooltipsData.CreateRewardData(reward));
        }
    }
    Dravik::Tooltips::TooltipParams params;
    // Without a settings node the default-constructed parameters stand.
    if (Dravik::Tooltips::UITooltipParams* settings = storeItem.RewardsTooltipParams()) {
        const Dravik::Tooltips::TooltipParams own = settings->Params();
        params = Dravik::Tooltips::TooltipParams(own.ButtonRectTransform(), own.TargetPosition(),
                                                 own.ScreenBorderMargin(), own.StepDuration(),
                                                 own.ShowDelay(), own.HideDelay(), std::string(), {});
    }
    // Reached even when no reward parsed, so the entry list may be empty.
    _tooltips.ShowTooltip(params, entries);
}

}  // namespace brevok::App::Albums
