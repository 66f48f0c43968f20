// Owns the building views of the loaded levels: makes one per building as a level is built, plays
// the buildings' looks and growth markers on them from the step events as they are handed out, hands
// out what is pending and lets a level's views go of their buildings when it unloads, and frees them
// once it is destroyed. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "battle/buildings/IBuildingViewsFactory.h"
#include "battle/views/IPopulationFogView.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class TweenManager;
}
namespace platform::di {
class Container;
}

namespace brevok::Gameplays {

class BattleStepEvents;
class BuildingView;
class GameplayStateController;
struct BattleStepEvent;
class IBattleSkinsSource;
class ILevelController;
class IPopulationVisibilityRule;
class ISkinsManager;

class BuildingViewsRegistry final : public IBuildingViewsFactory,
                                    public platform::di::IInitializable,
                                    public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IBuildingViewsFactory>;
    using Inject =
        platform::di::Inject<GameplayStateController&, ISkinsManager&, platform::TweenManager&,
                             IBattleSkinsSource*, IPopulationVisibilityRule*, platform::di::Container*,
                             BattleStepEvents*, IPopulationFogViewFactory*>;
    // fogViews: gives each counter its fog; none for the plain placeholder.
    BuildingViewsRegistry(GameplayStateController& gameplayState, ISkinsManager& skinsManager,
                          platform::TweenManager& tweens, IBattleSkinsSource* skins,
                          IPopulationVisibilityRule* visibility, platform::di::Container* container,
                          BattleStepEvents* stepEvents = nullptr,
                          IPopulationFogViewFactory* fogViews = nullptr);
    ~BuildingViewsRegistry() override;
    BuildingViewsRegistry(const BuildingViewsRegistry&) = delete;
    BuildingViewsRegistry& operator=(const BuildingViewsRegistry&) = delete;

    void Initialize() override;
    void Dispose() override;

    void CreateViews(Building& building) override;
    [[nodiscard]] std::size_t Count() const { return _views.size(); }
    // The view of a building of a loaded level; null for none.
    [[nodiscard]] BuildingView* ViewOf(const Building& building) const;

private:
    void Play(std::span<const BattleStepEvent> events);

    GameplayStateController& _gameplayState;
    ISkinsManager& _skinsManager;
    platform::TweenManager& _tweens;
    IBattleSkinsSource* _skins = nullptr;
    IPopulationVisibilityRule* _visibility = nullptr;
    // The level controller makes levels through the factory this is, so it is looked up at
    // initialisation rather than injected.
    platform::di::Container* _container = nullptr;
    ILevelController* _levelController = nullptr;
    BattleStepEvents* _stepEvents = nullptr;
    IPopulationFogViewFactory* _fogViews = nullptr;
    std::vector<std::unique_ptr<BuildingView>> _views;
    platform::SubscriptionId _handedSubscription = 0;
    platform::SubscriptionId _unloadedSubscription = 0;
    platform::SubscriptionId _destroyedSubscription = 0;
};

}  // namespace brevok::Gameplays
