// The popup's list of today's missions: one card per mission in the day's order, the first
// unfinished one CURRENT, the other unfinished ones LOCKED, finished ones COMPLETED, then a scroll
// that centres the current card (the last one when every mission is done). Every refresh makes the
// cards anew. A mission whose content is missing (objective look, gift box, rewards) is logged with
// its number and left out; the others still show. Fields: containerGrid, operationItemTemplate,
// scrollRect.
#pragma once

#include <string>
#include <vector>

#include "daily/operations/queries/DailyOperationsStateSnapshot.h"
#include "daily/operations/ui/UIOperationItem.h"
#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class LayoutGroup;
class ScrollView;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform
namespace app {
class IRoutinesRunner;
class ProjectRoutinesRunner;
}
namespace brevok::Gameplays {
class CombatObjectivesVisualConfig;
}

namespace brevok::App::DailyOperations {
class DailyOperationsStateQueryService;
}

namespace brevok::App::DailyOperations::UI {

// The cards' states and the mission to scroll to, for the day's missions in order.
struct OperationListPlan {
    std::vector<EOperationItemState> States;
    // The first unfinished mission's number, -1 when all are done.
    int CurrentMissionNumber = -1;
    // The current mission, or the last one when all are done; -1 for no missions.
    int TargetMissionNumber = -1;

    [[nodiscard]] static OperationListPlan For(
        const std::vector<Queries::DailyOperationsMissionStateData>& missions);
};

class UIDailyOperationsOperationsListController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(const Gameplays::CombatObjectivesVisualConfig& visualConfig,
                   DailyOperationsStateQueryService& stateQueryService,
                   const project::Rewards::RewardsTooltipsDataProvider& rewardsTooltipsDataProvider,
                   Dravik::Tooltips::TooltipSystem& tooltipSystem, platform::di::Container& instantiator,
                   platform::UiSystem& ui, app::ProjectRoutinesRunner& routinesRunner);

    // Destroys the cards and makes today's anew, then scrolls to the target card.
    void RefreshOperationItems();
    void SetupBeforeShow() { RefreshOperationItems(); }

    [[nodiscard]] const std::vector<UIOperationItem*>& SpawnedItems() const { return _spawnedItems; }
    [[nodiscard]] platform::RoutineHandle ScrollRoutine() const { return _scrollToCurrentMissionRoutine; }

    // A card's play button was pressed: its mission number.
    platform::Event<int> PlayClicked;

protected:
    void OnDisable() override;

private:
    void ClearItems();
    [[nodiscard]] UIOperationItem* CreateItem(const Queries::DailyOperationsMissionStateData& mission,
                                              EOperationItemState state);
    void ScrollTo(UIOperationItem& item);
    void StopScroll();

    platform::Ref<platform::LayoutGroup> _containerGrid;
    std::string _operationItemTemplate = "ui/daily/operation_item";
    platform::Ref<platform::ScrollView> _scrollRect;

    const Gameplays::CombatObjectivesVisualConfig* _combatObjectivesVisualConfig = nullptr;
    const project::Rewards::RewardsTooltipsDataProvider* _rewardsTooltipsDataProvider = nullptr;
    Dravik::Tooltips::TooltipSystem* _tooltipSystem = nullptr;
    DailyOperationsStateQueryService* _stateQueryService = nullptr;
    platform::di::Container* _diInstantiator = nullptr;
    platform::UiSystem* _ui = nullptr;
    app::IRoutinesRunner* _routinesRunner = nullptr;

    std::vector<UIOperationItem*> _spawnedItems;
    std::vector<platform::SubscriptionId> _itemClicks;
    platform::RoutineHandle _scrollToCurrentMissionRoutine;
};

}  // namespace brevok::App::DailyOperations::UI
