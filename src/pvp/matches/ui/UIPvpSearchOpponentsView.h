// The opponent search before a PvP battle. Each show (or UpdateView) restarts the staging: the
// player's card at once, a random PvP level asked for, and once it is instantiated (one frame
// later) one placeholder per opponent; after each random pause of findOpponentsDelay a placeholder
// turns into its opponent's card; after the accept pause the update panel goes and the UI signal
// Loaded is raised, which the flow graph answers with the battle. A restart returns every card and
// placeholder to the pool first; hiding stops the staging. Fields: paths playerItem (a card),
// itemsParent, updateDataPanel, noInternetPanel, closeButton; template keys unknownItemTemplate and
// enemyItemTemplate.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ObjectPool;
class UiSystem;
class View;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::Gameplays {
class EventUIDispatcher;
}

namespace brevok::Pvp {
class PvpController;
class PvpRandom;
class PvpSearchOpponentsConfig;
class PvpSearchOpponentsController;
}  // namespace brevok::Pvp

namespace brevok::Pvp::UI {

class UIPvpSearchOpponentsItemView;

class UIPvpSearchOpponentsView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PvpController& controller, const PvpSearchOpponentsConfig& config,
                   PvpSearchOpponentsController& search, PvpRandom& random, Gameplays::EventUIDispatcher& ui,
                   platform::UiSystem& uiSystem, platform::di::Container& container);

    // Restarts the staging, as a new show does.
    void UpdateView();

    [[nodiscard]] int PlaceholdersCount() const { return static_cast<int>(_createdUnknownItems.size()); }
    [[nodiscard]] int CardsCount() const { return static_cast<int>(_createdEnemiesItems.size()); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopStaging();
    void ReturnItems();
    platform::Task<void> FillPlayersData(platform::CancellationToken token);

    platform::Ref<UIPvpSearchOpponentsItemView> _playerItem;
    platform::Ref<platform::GameObject> _itemsParent;
    platform::Ref<platform::GameObject> _updateDataPanel;
    platform::Ref<platform::GameObject> _noInternetPanel;
    platform::Ref<platform::Button> _closeButton;
    std::string _unknownItemTemplate = "ui/pvp/search_unknown_item";
    std::string _enemyItemTemplate = "ui/pvp/search_item";

    PvpController* _controller = nullptr;
    const PvpSearchOpponentsConfig* _config = nullptr;
    PvpSearchOpponentsController* _search = nullptr;
    PvpRandom* _random = nullptr;
    Gameplays::EventUIDispatcher* _ui = nullptr;
    platform::UiSystem* _uiSystem = nullptr;
    platform::Ref<platform::View> _view;
    std::unique_ptr<platform::ObjectPool> _pool;
    std::vector<platform::Ref<platform::GameObject>> _createdUnknownItems;
    std::vector<platform::Ref<platform::GameObject>> _createdEnemiesItems;
    platform::CancellationTokenSource _fillPlayersDataRoutine;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hidden = 0;
    platform::SubscriptionId _closed = 0;
};

}  // namespace brevok::Pvp::UI
