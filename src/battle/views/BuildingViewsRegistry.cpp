#include "battle/views/BuildingViewsRegistry.h"

#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/views/BuildingView.h"
#include "platform/di/Container.h"

namespace brevok::Gameplays {

BuildingViewsRegistry::BuildingViewsRegistry(GameplayStateController& gameplayState,
                                             ISkinsManager& skinsManager, platform::TweenManager& tweens,
                                             IBattleSkinsSource* skins, IPopulationVisibilityRule* visibility,
                                             platform::di::Container* container)
    : _gameplayState(gameplayState),
      _skinsManager(skinsManager),
      _tweens(tweens),
      _skins(skins),
      _visibility(visibility),
      _container(container) {}

BuildingViewsRegistry::~BuildingViewsRegistry() {
    for (auto& view : _views) {
        view->Abandon();
    }
}

void BuildingViewsRegistry::Initialize() {
    if (_container) {
        _levelController = _container->TryResolve<ILevelController>();
    }
    if (!_levelController) {
        return;
    }
    _unloadedSubscription =
        _levelController->LevelUnloaded.Subscribe([this](const std::string&, LevelInfo& level) {
            for (int stage = 0; stage < level.StagesCount(); ++stage) {
                for (Building* building : level.GetStage(stage).Buildings()) {
                    for (auto& view : _views) {
                        if (view->GetBuilding() == building) {
                            view->Detach();
                        }
                    }
                }
            }
        });
    _destroyedSubscription = _levelController->LevelDestroyed.Subscribe([this] {
        std::erase_if(
            _views, [](const std::unique_ptr<BuildingView>& view) { return view->GetBuilding() == nullptr; });
    });
}

void BuildingViewsRegistry::Dispose() {
    if (_levelController) {
        _levelController->LevelUnloaded.Unsubscribe(_unloadedSubscription);
        _levelController->LevelDestroyed.Unsubscribe(_destroyedSubscription);
    }
    _unloadedSubscription = _destroyedSubscription = 0;
}

BuildingViews BuildingViewsRegistry::CreateViews(Building&) {
    auto& view = _views.emplace_back(
        std::make_unique<BuildingView>(_gameplayState, _skinsManager, _tweens, _skins, _visibility));
    return {view.get(), &view->Status()};
}

}  // namespace brevok::Gameplays
