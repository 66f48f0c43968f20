// The domination objective's rows on the battle HUD: while a battle runs under domination, one row
// per owner (the player's always, a bot's from its first territory on, kept at 0 if it loses them
// all), sorted by territories held (equal counts: the lower owner first) and laid out by the grid,
// moving there when a capture re-sorts them. Outside domination, or with an inactive snapshot, the
// block hides and its rows are destroyed. Enabled and injected (whichever comes second) it follows
// the objectives service and the runtime; a capture reuses the rows, skips unchanged ones and sorts
// a pooled owner list. Template fields: _content, _layoutElement, _animatedGrid, _itemsRoot,
// _itemTemplate (template key). Main thread only.
#pragma once

#include <array>
#include <string>

#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "daily/operations/domination_hud/OwnerListPool.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class LayoutElement;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class CombatObjectivesService;
class ISkinsManager;
}  // namespace brevok::Gameplays
namespace brevok::Gameplays::CombatObjectives {
class DominationObjectiveRuntime;
struct DominationObjectiveSnapshot;
}  // namespace brevok::Gameplays::CombatObjectives

namespace brevok::App::DailyOperations::UI {

class UIDominationObjectiveAnimatedGrid;
class UIDominationObjectivePlayerProgressBarWidget;

class UIDominationObjectiveProgressWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(Gameplays::CombatObjectivesService& combatObjectivesService,
                   Gameplays::CombatObjectives::DominationObjectiveRuntime& dominationRuntime,
                   Gameplays::ISkinsManager& skinsManager);

    // Hides the block outside domination or for an inactive snapshot; otherwise shows it, makes the
    // rows it needs and lays them out in order, moving them when animated.
    void Refresh(const Gameplays::CombatObjectives::DominationObjectiveSnapshot& snapshot, bool animated);
    // Shows or hides the block; only a change does anything, and hiding destroys the rows.
    void ApplyVisible(bool visible);

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    // The owner's row; null when it has none.
    [[nodiscard]] UIDominationObjectivePlayerProgressBarWidget* ItemOf(app::PlayerType owner) const;
    [[nodiscard]] int ItemCount() const;
    // The pool the sort takes its owner list from.
    [[nodiscard]] const OwnerListPool& OwnerLists() const { return _ownerLists; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInjectedEnable();
    void OnInjectedDisable();
    void BuildItems(const Gameplays::CombatObjectives::DominationObjectiveSnapshot& snapshot);
    void EnsureItem(app::PlayerType owner);
    void ApplyItems(const Gameplays::CombatObjectives::DominationObjectiveSnapshot& snapshot, bool animated);
    void DestroyItems();

    platform::Ref<platform::GameObject> _content;
    platform::Ref<platform::LayoutElement> _layoutElement;
    platform::Ref<UIDominationObjectiveAnimatedGrid> _animatedGrid;
    platform::Ref<platform::GameObject> _itemsRoot;
    std::string _itemTemplate = "ui/battle/domination_player_progress";
    // Indexed by owner value: room for every owner, no allocation per lookup.
    std::array<platform::Ref<UIDominationObjectivePlayerProgressBarWidget>,
               app::PlayerTypeExtensions::PLAYERS_COUNT>
        _itemViews{};
    Gameplays::CombatObjectivesService* _combatObjectivesService = nullptr;
    Gameplays::CombatObjectives::DominationObjectiveRuntime* _dominationRuntime = nullptr;
    Gameplays::ISkinsManager* _skinsManager = nullptr;
    OwnerListPool _ownerLists;
    platform::SubscriptionId _objectiveChanged = 0;
    platform::SubscriptionId _snapshotChanged = 0;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _isVisible = false;
};

}  // namespace brevok::App::DailyOperations::UI
