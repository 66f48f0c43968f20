/*
 * Turns one snapshot of the day's missions into cards and scrolls the list to one of them. A
 * refresh destroys the old cards, derives a plan from the snapshot, makes each card with the
 * plan's state at the same index, then starts a routine that jumps once the layout has been
 * refreshed. The pointers kept by Construct start null, so a refresh before it only clears the
 * list. A card's play click goes through a subscription held here to the list's own PlayClicked.
 * _spawnedItems and _itemClicks run in parallel: entry i of one belongs to entry i of the other.
 */
#include "daily/operations/ui/UIDailyOperationsOperationsListController.h"

#include <exception>

#include "app/components/UIScrollRectExtensions.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "daily/operations/config/DailyOperationsConfig.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::DailyOperations::UI {

namespace {

// The parameters are taken by value because the coroutine frame must own them: ScrollTo passes a
// temporary, which a reference would outlive once the routine suspends.
platform::Routine ScrollToItemRoutine(platform::Ref<platform::LayoutGroup> grid,
                                      platform::Ref<platform::ScrollView> scrollView,
                                      platform::Ref<platform::RectTransform> item) {
    if (platform::LayoutGroup* group = grid.Get()) {
        co_await app::UIScrollRectExtensions::RefreshLayoutRoutine(*group);
    }
    // Resolved after the layout wait and not before, so no raw pointer is carried across the
    // suspension. If either is null by then, nothing jumps.
    platform::ScrollView* scroll = scrollView.Get();
    platform::RectTransform* child = item.Get();
    if (scroll != nullptr && child != nullptr) {
        app::UIScrollRectExtensions::JumpToVerticalPositionInstant(*scroll, *child);
    }
}

}  // namespace

// Works in two passes, because a mission's state depends on which unfinished one comes first. With
// 1 finished and 2 and 3 open, the current and target numbers are 2 and the states COMPLETED,
// CURRENT, LOCKED. With all three finished, current stays -1, the target is 3 and every state is
// COMPLETED.
OperationListPlan OperationListPlan::For(const std::vector<Queries::DailyOperationsMissionStateData>& missions) {
    OperationListPlan plan;
    for (const auto& mission : missions) {
        if (!mission.IsCompleted) {
            plan.CurrentMissionNumber = mission.MissionNumber;
            break;
        }
    }
    // Must come before missions.back(), which is undefined on an empty vector.
    if (missions.empty()) {
        return plan;
    }
    plan.TargetMissionNumber =
        plan.CurrentMissionNumber != -1 ? plan.CurrentMissionNumber : missions.back().MissionNumber;
    plan.States.reserve(missions.size());
    for (const auto& mission : missions) {
        // Completion is tested first, so a finished mission after the current one still counts as
        // COMPLETED: 1 open and 2 finished gives CURRENT, COMPLETED.
        if (mission.IsCompleted) {
            plan.States.push_back(EOperationItemState::COMPLETED);
        } else if (mission.MissionNumber == plan.CurrentMissionNumber) {
            plan.States.push_back(EOperationItemState::CURRENT);
        } else {
            plan.States.push_back(EOperationItemState::LOCKED);
        }
    }
    return plan;
}

void UIDailyOperationsOperationsListController::Register(platform::ComponentRegistry& registry,
                                                         platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailyOperationsOperationsListController>(registry, "UIDailyOperationsOperationsListController")
        .Field("containerGrid", &UIDailyOperationsOperationsListController::_containerGrid)
        .Field("operationItemTemplate", &UIDailyOperationsOperationsListController::_operationItemTemplate)
        .Field("scrollRect", &UIDailyOperationsOperationsListController::_scrollRect);
}

// Keeps addresses only and owns none of these objects, so they have to outlive the component's use
// of them.
void UIDailyOperationsOperationsListController::Construct(
    const Gameplays::CombatObjectivesVisualConfig& visualConfig, DailyOperationsStateQueryService& stateQueryService,
    const project::Rewards::RewardsTooltipsDataProvider& rewardsTooltipsDataProvider,
    Dravik::Tooltips::TooltipSystem& tooltipSystem, platform::di::Container& instantiator, platform::UiSystem& ui,
    app::ProjectRoutinesRunner& routinesRunner) {
    _combatObjectivesVisualConfig = &visualConfig;
    _stateQueryService = &stateQueryService;
    _rewardsTooltipsDataProvider = &rewardsTooltipsDataProvider;
    _tooltipSystem = &tooltipSystem;
    _diInstantiator = &instantiator;
    _ui = &ui;
    _routinesRunner = &routinesRunner;
}

// The scroll is stopped before its target card is destroyed. A disabled list holds no cards, so it
// needs a new refresh when it is shown again.
void UIDailyOperationsOperationsListController::OnDisable() {
    StopScroll();
    ClearItems();
}

void UIDailyOperationsOperationsListController::RefreshOperationItems() {
    ClearItems();
    if (_stateQueryService == nullptr) {
        return;
    }
    // One local snapshot feeds both the plan and the loop, which keeps plan.States[i] in step with
    // Missions[i].
    const Queries::DailyOperationsStateSnapshot snapshot = _stateQueryService->GetCurrentStateSnapshot();
    const OperationListPlan plan = OperationListPlan::For(snapshot.Missions);
    UIOperationItem* target = nullptr;
    for (std::size_t i = 0; i < snapshot.Missions.size(); ++i) {
        const auto& mission = snapshot.Missions[i];
        UIOperationItem* item = CreateItem(mission, plan.States[i]);
        // When the target mission's card could not be made, target stays null and no scroll
        // starts.
        if (item != nullptr && mission.MissionNumber == plan.TargetMissionNumber) {
            target = item;
        }
    }
    if (target != nullptr) {
        ScrollTo(*target);
    }
}

// Returns null silently without a grid or UI system, and with a log entry when a step throws. It
// dereferences the query service unchecked, relying on RefreshOperationItems having tested it.
UIOperationItem* UIDailyOperationsOperationsListController::CreateItem(
    const Queries::DailyOperationsMissionStateData& mission, EOperationItemState state) {
    platform::LayoutGroup* grid = _containerGrid.Get();
    if (grid == nullptr || _ui == nullptr) {
        return nullptr;
    }
    // Declared outside the try so that the handler can destroy a half-built card.
    platform::GameObject* created = nullptr;
    try {
        // All content is looked up before anything is instantiated, so a lookup that throws leaves
        // no object behind.
        const Configs::MissionData& data = _stateQueryService->GetCurrentMissionData(mission.MissionNumber);
        const Gameplays::ObjectiveVisualData& visual =
            _combatObjectivesVisualConfig->GetVisualData(data.ObjectiveType);
        const project::Rewards::RewardDataList& rewards =
            _stateQueryService->GetMissionRewardsData(mission.MissionNumber);
        created = _ui->Instantiate(_operationItemTemplate, grid->GetGameObject(), _diInstantiator);
        UIOperationItem* item = created != nullptr ? created->GetComponent<UIOperationItem>() : nullptr;
        if (created != nullptr) {
            created->SetName("mission_" + std::to_string(mission.MissionNumber));
        }
        if (item == nullptr) {
            throw std::logic_error("template " + _operationItemTemplate + " has no UIOperationItem");
        }
        // The tooltip services go in before SetData, which builds the reward tooltips from them
        // and would leave those empty otherwise.
        item->SetupRewardInfo(*_tooltipSystem, *_rewardsTooltipsDataProvider);
        item->SetData(mission.MissionNumber, visual, rewards);
        item->SetState(state);
        // Recorded only after the setup has succeeded, the click and the card together, so that
        // ClearItems can pair them by index.
        _itemClicks.push_back(item->PlayClicked.Subscribe([this](int number) { PlayClicked.Invoke(number); }));
        _spawnedItems.push_back(item);
        return item;
    } catch (const std::exception& failure) {
        // One mission's missing content leaves that card out, not the rest of the day.
        platform::Log::Error("UIDailyOperationsOperationsListController", "RefreshOperationItems",
                             "mission " + std::to_string(mission.MissionNumber) + " skipped: " + failure.what());
        // Non-null only when the failure came after instantiation.
        if (created != nullptr) {
            platform::DestroyImmediate(*created);
        }
        return nullptr;
    }
}

// Unsubscribes before destroying, since PlayClicked is part of the card itself.
void UIDailyOperationsOperationsListController::ClearItems() {
    for (std::size_t i = 0; i < _spawnedItems.size(); ++i) {
        UIOperationItem* item = _spawnedItems[i];
        item->PlayClicked.Unsubscribe(_itemClicks[i]);
        platform::DestroyImmediate(item->GetGameObject());
    }
    _spawnedItems.clear();
    _itemClicks.clear();
}

// The routine belongs to the shared runner and not to this component, so its handle is kept and
// OnDisable has to stop it explicitly.
void UIDailyOperationsOperationsListController::ScrollTo(UIOperationItem& item) {
    StopScroll();
    if (_routinesRunner == nullptr) {
        return;
    }
    _scrollToCurrentMissionRoutine = _routinesRunner->StartRoutine(
        ScrollToItemRoutine(_containerGrid, _scrollRect,
                            platform::Ref<platform::RectTransform>(&platform::RectTransform::Of(item.GetGameObject()))));
}

// Repeated calls are harmless, as the handle is emptied each time. Nothing empties it when the
// routine ends by itself, so StopRoutine may receive the handle of a finished one.
void UIDailyOperationsOperationsListController::StopScroll() {
    if (_routinesRunner != nullptr && !_scrollToCurrentMissionRoutine.IsEmpty()) {
        _routinesRunner->StopRoutine(_scrollToCurrentMissionRoutine);
    }
    _scrollToCurrentMissionRoutine = {};
}

}  // namespace brevok::App::DailyOperations::UI
