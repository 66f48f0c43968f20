/*
 * Turns a tap on a locked reward into one tooltip. Initialize subscribes to the click controller
 * and Dispose ends that subscription; in between, each tap runs OnClicked, which filters by state,
 * gathers lines from the collectors and passes them to the tooltip system. Collectors are held as
 * raw pointers and are not owned here.
 */
#include "quests/trophy_road/tooltips/TrophyRoadTooltipInvoker.h"

#include "menu/ui_kit/TooltipSystem.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/tooltips/ITrophyRewardTooltipDataCollector.h"
#include "quests/trophy_road/view/TrophyRoadRewardClickController.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

namespace Dravik::Quests::Tooltips {

void TrophyRoadTooltipInvoker::Initialize() {
    // The handler captures this, so Dispose has to run before the invoker is destroyed.
    _clickSubscription = _clickController.Clicked.Subscribe(
        [this](TrophyRoad::UITrophyRoadRewardEntity& entity, TrophyRoad::TrophyRoadRewardWrapper& wrapper) {
            OnClicked(entity, wrapper);
        });
}

void TrophyRoadTooltipInvoker::Dispose() {
    _clickController.Clicked.Unsubscribe(_clickSubscription);
    _clickSubscription = 0;
}

void TrophyRoadTooltipInvoker::OnClicked(TrophyRoad::UITrophyRoadRewardEntity& entity,
                                         TrophyRoad::TrophyRoadRewardWrapper& wrapper) {
    if (wrapper.State() != TrophyRoad::ETrophyRewardState::LOCKED) {
        return;
    }
    std::vector<Dravik::Tooltips::TooltipData> lines;
    // Without rewards data the list stays empty and the tooltip is still requested. With 2 items
    // and 3 collectors there are 6 questions, and one item can give several lines if several
    // collectors accept it.
    if (const auto& rewardsData = wrapper.RewardsData()) {
        for (const auto& reward : rewardsData->Rewards()) {
            if (reward == nullptr) {
                continue;
            }
            for (ITrophyRewardTooltipDataCollector* collector : _collectors) {
                // A new row for each question, since an accepted one is moved into the list.
                Dravik::Tooltips::TooltipData line;
                if (collector->TryGetTooltipData(*reward, line)) {
                    lines.push_back(std::move(line));
                }
            }
        }
    }
    const Dravik::Tooltips::TooltipParams params(entity.RectTransform(), _params.TargetPosition(),
                                                 _params.ScreenBorderMargin(), _params.StepDuration(),
                                                 _params.ShowDelay(), _params.HideDelay(), {}, {});
    _tooltipSystem.ShowTooltip(params, lines);
}

}  // namespace Dravik::Quests::Tooltips
