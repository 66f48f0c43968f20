/*
 * Keeps a sorted set of owner rows in step with the domination snapshot. Each event leads to
 * Refresh, which settles visibility first, then has BuildItems create absent rows and ApplyItems
 * sort, fill and lay them out through the grid. The rows live in an array indexed by owner value,
 * and hiding the block empties it. Enabling and injection can come in either order; the second of
 * the two subscribes and does the first refresh.
 */
#include "daily/operations/domination_hud/UIDominationObjectiveProgressWidget.h"

#include "battle/objectives/CombatObjectivesService.h"
#include "battle/stats/ISkinsManager.h"
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"
#include "daily/operations/domination_hud/UIDominationObjectiveAnimatedGrid.h"
#include "daily/operations/domination_hud/UIDominationObjectivePlayerProgressBarWidget.h"
#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::DailyOperations::UI {

namespace Objectives = Gameplays::CombatObjectives;
using app::PlayerType;

void UIDominationObjectiveProgressWidget::Register(platform::ComponentRegistry& registry,
                                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDominationObjectiveProgressWidget>(registry, "UIDominationObjectiveProgressWidget")
        .Field("_content", &UIDominationObjectiveProgressWidget::_content)
        .Field("_layoutElement", &UIDominationObjectiveProgressWidget::_layoutElement)
        .Field("_animatedGrid", &UIDominationObjectiveProgressWidget::_animatedGrid)
        .Field("_itemsRoot", &UIDominationObjectiveProgressWidget::_itemsRoot)
        .Field("_itemTemplate", &UIDominationObjectiveProgressWidget::_itemTemplate);
}

// Services arriving after OnEnable trigger the enable work here; if they arrive earlier, OnEnable
// does it. The wasInjected test keeps a repeated call from running it again.
void UIDominationObjectiveProgressWidget::Construct(Gameplays::CombatObjectivesService& combatObjectivesService,
                                                    Objectives::DominationObjectiveRuntime& dominationRuntime,
                                                    Gameplays::ISkinsManager& skinsManager) {
    _combatObjectivesService = &combatObjectivesService;
    _dominationRuntime = &dominationRuntime;
    _skinsManager = &skinsManager;
    const bool wasInjected = _isInjected;
    _isInjected = true;
    if (_isEnabled && !wasInjected) {
        OnInjectedEnable();
    }
}

void UIDominationObjectiveProgressWidget::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        OnInjectedEnable();
    }
}

// The flag is cleared even without injection, so a later Construct does not subscribe a disabled
// widget.
void UIDominationObjectiveProgressWidget::OnDisable() {
    _isEnabled = false;
    if (_isInjected) {
        OnInjectedDisable();
    }
}

void UIDominationObjectiveProgressWidget::OnInjectedEnable() {
    // Removing the stored ids first means that running this again cannot leave one event calling
    // Refresh twice.
    _combatObjectivesService->ObjectiveChanged.Unsubscribe(_objectiveChanged);
    _dominationRuntime->SnapshotChanged.Unsubscribe(_snapshotChanged);
    // An objective change places the rows at once, whereas a snapshot change below moves them, so
    // a capture is seen as rows trading places.
    _objectiveChanged = _combatObjectivesService->ObjectiveChanged.Subscribe(
        [this] { Refresh(_dominationRuntime->Snapshot(), false); });
    _snapshotChanged = _dominationRuntime->SnapshotChanged.Subscribe(
        [this](const Objectives::DominationObjectiveSnapshot& snapshot) { Refresh(snapshot, true); });
    // Picks up a domination that was already running before the subscriptions, without animation
    // because the rows have no earlier places to move from.
    Refresh(_dominationRuntime->Snapshot(), false);
}

void UIDominationObjectiveProgressWidget::OnInjectedDisable() {
    _combatObjectivesService->ObjectiveChanged.Unsubscribe(_objectiveChanged);
    _dominationRuntime->SnapshotChanged.Unsubscribe(_snapshotChanged);
    _objectiveChanged = 0;
    _snapshotChanged = 0;
    // Hiding also destroys the rows, so the next enable builds them anew from the snapshot of that
    // moment.
    ApplyVisible(false);
}

void UIDominationObjectiveProgressWidget::Refresh(const Objectives::DominationObjectiveSnapshot& snapshot,
                                                  bool animated) {
    if (_combatObjectivesService == nullptr ||
        _combatObjectivesService->CurrentObjectiveType() != Gameplays::ECombatObjectiveType::DOMINATION) {
        ApplyVisible(false);
        return;
    }
    // Visibility is settled before any row is made: an inactive snapshot destroys the rows here,
    // and the return below keeps new ones from being built into a hidden block.
    ApplyVisible(snapshot.IsActive);
    if (!snapshot.IsActive) {
        return;
    }
    BuildItems(snapshot);
    ApplyItems(snapshot, animated);
}

void UIDominationObjectiveProgressWidget::ApplyVisible(bool visible) {
    // Refresh calls this for every snapshot, so the usual case, a capture while already shown,
    // ends here.
    if (_isVisible == visible) {
        return;
    }
    _isVisible = visible;
    if (platform::GameObject* content = _content.Get()) {
        content->SetActive(visible);
    }
    if (platform::LayoutElement* layout = _layoutElement.Get()) {
        // Ignored by the layout while hidden, so the block leaves no gap among its neighbours.
        layout->SetIgnoreLayout(!visible);
    }
    if (!visible) {
        DestroyItems();
    }
}

void UIDominationObjectiveProgressWidget::DestroyItems() {
    // The move stops first: it drives the rows about to go.
    if (UIDominationObjectiveAnimatedGrid* grid = _animatedGrid.Get()) {
        grid->Clear();
    }
    for (platform::Ref<UIDominationObjectivePlayerProgressBarWidget>& item : _itemViews) {
        if (UIDominationObjectivePlayerProgressBarWidget* row = item.Get()) {
            // At once, so the grid never lays out a row on its way out.
            platform::DestroyImmediate(row->GetGameObject());
        }
        // The slot must end up empty, since EnsureItem takes a filled one to mean that the owner
        // already has a row.
        item.Reset();
    }
}

void UIDominationObjectiveProgressWidget::BuildItems(const Objectives::DominationObjectiveSnapshot& snapshot) {
    // The player's row does not depend on a count, so it is there even at 0 territories.
    EnsureItem(PlayerType::Player);
    for (const PlayerType bot : app::PlayerTypeExtensions::BOTS) {
        // A bot keeps its row once it has one, also at 0 territories.
        if (snapshot.GetTerritoryCount(bot) > 0 || ItemOf(bot) != nullptr) {
            EnsureItem(bot);
        }
    }
}

// Creates the owner's row from the template unless it has one. Every failure, be it no root, no UI
// system, no instance or no row component on it, falls through to the single error branch. The
// slot then stays empty, and a later refresh that needs the row tries again.
void UIDominationObjectiveProgressWidget::EnsureItem(PlayerType owner) {
    if (ItemOf(owner) != nullptr) {
        return;
    }
    platform::GameObject* root = _itemsRoot.Get();
    platform::UiSystem* ui = root != nullptr ? platform::UiSystem::Of(*root) : nullptr;
    platform::GameObject* made = ui != nullptr ? ui->Instantiate(_itemTemplate, *root) : nullptr;
    auto* item = made != nullptr ? made->GetComponent<UIDominationObjectivePlayerProgressBarWidget>() : nullptr;
    if (item == nullptr) {
        platform::Log::Error("UIDominationObjectiveProgressWidget", "EnsureItem",
                             "no progress row from '" + _itemTemplate + "'");
        if (made != nullptr) {
            // An instance without the row component would otherwise stay under the root as a stray
            // child that no slot refers to.
            platform::DestroyImmediate(*made);
        }
        return;
    }
    made->SetActive(true);
    // Colours the row once at creation; later refreshes change only its numbers, highlight and
    // place.
    item->Bind(owner, _skinsManager->GetColorDataByPlayer(owner).ColorPalette.Area.Color);
    _itemViews[static_cast<std::size_t>(owner)] = platform::Ref<UIDominationObjectivePlayerProgressBarWidget>(item);
}

void UIDominationObjectiveProgressWidget::ApplyItems(const Objectives::DominationObjectiveSnapshot& snapshot,
                                                     bool animated) {
    // The owner list belongs to the lease, so the lease has to stay in scope until the last loop
    // over owners is done.
    OwnerListPool::Lease lease(_ownerLists);
    OwnerListPool::OwnerList& owners = lease.List();
    // Only owners with a row are collected, which is why the loop further down can use ItemOf
    // without a null test.
    for (std::size_t i = 0; i < _itemViews.size(); ++i) {
        if (_itemViews[i].Get() != nullptr) {
            owners.push_back(static_cast<PlayerType>(i));
        }
    }
    // Insertion sort, stable: more territories first, then the lower owner.
    const auto before = [&snapshot](PlayerType a, PlayerType b) {
        // Counts come from the snapshot because the rows still hold the previous ones until
        // ApplyProgress runs below.
        const int countA = snapshot.GetTerritoryCount(a);
        const int countB = snapshot.GetTerritoryCount(b);
        return countA != countB ? countA > countB : static_cast<int>(a) < static_cast<int>(b);
    };
    // Owners 0, 1 and 2 with 2, 5 and 5 territories: 1 moves ahead of 0, giving 1, 0, 2; then 2
    // passes 0 but stops behind 1, as equal counts keep the lower owner first. The result is 1, 2,
    // 0.
    for (std::size_t i = 1; i < owners.size(); ++i) {
        const PlayerType moving = owners[i];
        std::size_t j = i;
        while (j > 0 && before(moving, owners[j - 1])) {
            owners[j] = owners[j - 1];
            --j;
        }
        owners[j] = moving;
    }
    for (std::size_t i = 0; i < owners.size(); ++i) {
        const PlayerType owner = owners[i];
        UIDominationObjectivePlayerProgressBarWidget* row = ItemOf(owner);
        // Only the dominator's row gets the highlight. HasDominator is tested too, so the
        // Dominator value counts only while there is one.
        row->ApplyProgress(snapshot.GetTerritoryCount(owner), snapshot.RequiredTerritories,
                           snapshot.HasDominator && snapshot.Dominator == owner);
        // Going up from index 0 keeps the rows already placed where they are, as each later row is
        // inserted behind them.
        row->GetGameObject().SetSiblingIndex(static_cast<int>(i));
    }
    if (UIDominationObjectiveAnimatedGrid* grid = _animatedGrid.Get()) {
        // Must follow the loop above, because the grid reads the sibling order to work out each
        // row's target.
        grid->ApplyOrder(animated);
    }
}

UIDominationObjectivePlayerProgressBarWidget* UIDominationObjectiveProgressWidget::ItemOf(PlayerType owner) const {
    // An owner value beyond the array yields null rather than an out-of-range read; a negative one
    // turns into a huge index and is caught the same way.
    const auto index = static_cast<std::size_t>(owner);
    return index < _itemViews.size() ? _itemViews[index].Get() : nullptr;
}

// Counts filled slots on each call, so there is no separate counter to keep in step with
// EnsureItem and DestroyItems.
int UIDominationObjectiveProgressWidget::ItemCount() const {
    int count = 0;
    for (const auto& item : _itemViews) {
        count += item.Get() != nullptr ? 1 : 0;
    }
    return count;
}

}  // namespace brevok::App::DailyOperations::UI
