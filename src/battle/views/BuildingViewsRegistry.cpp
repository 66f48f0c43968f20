/*
 * Keeps one flat list of views and finds a building's view by comparing addresses, so a lookup
 * scans the list. Initialize ties that list to two sources: step records, which Play passes to the
 * view of the building they name, and the level controller, whose unload detaches views and whose
 * later destroy erases those with no building. Unload has to come before destroy, because only a
 * view that has let go of its building is freed.
 */
#include "battle/views/BuildingViewsRegistry.h"

#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/views/BuildingView.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {

BuildingViewsRegistry::BuildingViewsRegistry(GameplayStateController& gameplayState,
                                             ISkinsManager& skinsManager, platform::TweenManager& tweens,
                                             IBattleSkinsSource* skins, IPopulationVisibilityRule* visibility,
                                             platform::di::Container* container, BattleStepEvents* stepEvents,
                                             IPopulationFogViewFactory* fogViews)
    : _gameplayState(gameplayState),
      _skinsManager(skinsManager),
      _tweens(tweens),
      _skins(skins),
      _visibility(visibility),
      _container(container),
      _stepEvents(stepEvents),
      _fogViews(fogViews) {}

BuildingViewsRegistry::~BuildingViewsRegistry() {
    // The buildings may already be freed when the registry dies, so the views forget them here
    // instead of detaching from them.
    for (auto& view : _views) {
        view->Abandon();
    }
}

void BuildingViewsRegistry::Initialize() {
    if (_stepEvents) {
        _handedSubscription =
            _stepEvents->Handed.Subscribe([this](std::span<const BattleStepEvent> events) { Play(events); });
    }
    if (_container) {
        _levelController = _container->TryResolve<ILevelController>();
    }
    // With no level controller nothing detaches or erases views, and those made by CreateViews
    // stay until the registry is destroyed.
    if (!_levelController) {
        return;
    }
    _unloadedSubscription =
        _levelController->LevelUnloaded.Subscribe([this](const std::string&, LevelInfo& level) {
            // What the level's last steps recorded is played while its buildings still have views.
            if (_stepEvents) {
                _stepEvents->Dispatch();
            }
            for (int stage = 0; stage < level.StagesCount(); ++stage) {
                for (Building* building : level.GetStage(stage).Buildings()) {
                    // Goes on after a match, so a building that was given two views has both
                    // detached.
                    for (auto& view : _views) {
                        if (view->GetBuilding() == building) {
                            view->Detach();
                        }
                    }
                }
            }
        });
    _destroyedSubscription = _levelController->LevelDestroyed.Subscribe([this] {
        // Picks views by their null building and not by level, so views of another level that is
        // still loaded keep their place.
        std::erase_if(
            _views, [](const std::unique_ptr<BuildingView>& view) { return view->GetBuilding() == nullptr; });
    });
}

// Drops the subscriptions only. With the destroy handler gone, the remaining views live until the
// destructor.
void BuildingViewsRegistry::Dispose() {
    if (_stepEvents) {
        _stepEvents->Handed.Unsubscribe(_handedSubscription);
    }
    _handedSubscription = 0;
    if (_levelController) {
        _levelController->LevelUnloaded.Unsubscribe(_unloadedSubscription);
        _levelController->LevelDestroyed.Unsubscribe(_destroyedSubscription);
    }
    _unloadedSubscription = _destroyedSubscription = 0;
}

// Does not look for an earlier view of the same building; after a second call ViewOf would still
// return the first one.
void BuildingViewsRegistry::CreateViews(Building& building) {
    auto& view = _views.emplace_back(
        std::make_unique<BuildingView>(_gameplayState, _skinsManager, _tweens, _skins, _visibility,
                                       _fogViews ? _fogViews->CreateFogView() : nullptr));
    view->SetupSkin(building);
}

BuildingView* BuildingViewsRegistry::ViewOf(const Building& building) const {
    for (const auto& view : _views) {
        if (view->GetBuilding() == &building) {
            return view.get();
        }
    }
    return nullptr;
}

void BuildingViewsRegistry::Play(std::span<const BattleStepEvent> events) {
    // Records of one building tend to come together; the last lookup is kept.
    const Building* building = nullptr;
    BuildingView* view = nullptr;
    for (const BattleStepEvent& event : events) {
        if (!event.TheBuilding) {
            continue;
        }
        // A failed lookup is kept as well, so a run of records for a building without a view costs
        // one scan. Records for A, A, B, A take three scans. The kept pointer must stay valid
        // through the loop, so playing a record must not erase views.
        if (event.TheBuilding != building) {
            building = event.TheBuilding;
            view = ViewOf(*building);
        }
        if (!view) {
            continue;
        }
        if (event.Kind == EBattleStepEvent::PopulationStatus) {
            view->Status().UpdateStatus(event.Owner, event.Position.x, event.Position.y, event.IsActive,
                                        event.IsOn);
        } else {
            IBuildingView::Play(*view, event);
        }
    }
}

}  // namespace brevok::Gameplays
