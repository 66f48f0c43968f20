#include "battle/views/FighterViewsSystem.h"

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/views/FighterView.h"
#include "battle/views/LinearColor.h"

namespace brevok::Gameplays {

void FighterSkinSetter::SetSkin(Fighter& fighter) {
    auto* view = dynamic_cast<FighterView*>(fighter.View());
    if (!view) {
        return;
    }
    view->SetSkin(ToLinear(_skinsManager.GetColorDataByPlayer(fighter.Owner()).ColorPalette.Base.Color));
}

FighterViewsSystem::FighterViewsSystem(FightersSpawner& spawner, FighterSkinSetter& skinSetter,
                                       platform::TweenManager& tweens)
    : _spawner(spawner), _skinSetter(skinSetter), _tweens(tweens) {
    // Subscribed at construction, before the stack look service (which depends on this), so a
    // fighter has its view and colour before its stack look is applied.
    _spawnedSubscription = _spawner.Spawned.Subscribe([this](const FighterSpawnInfo& info) {
        Fighter& fighter = *info.TheFighter;
        FighterView& view = ViewAt(fighter.PoolIndex());
        view.Disable();
        fighter.SetView(&view);
        view.SetPositionAndRotation(fighter.Position2D(), fighter.RotationZ());
        _skinSetter.SetSkin(fighter);
    });
    _despawnedSubscription = _spawner.Despawned.Subscribe([this](const FighterSpawnInfo& info) {
        if (Fighter* fighter = info.TheFighter) {
            if (FighterView* view = ViewOf(*fighter)) {
                view->Disable();
            }
        }
    });
}

FighterViewsSystem::~FighterViewsSystem() {
    Dispose();
}

void FighterViewsSystem::Dispose() {
    // The views go with this system; fighters still in play must not keep them.
    for (Fighter* fighter : _spawner.Store().Column<FighterColumn::TheFighter>()) {
        if (fighter && ViewOf(*fighter)) {
            fighter->SetView(nullptr);
        }
    }
    _spawner.Spawned.Unsubscribe(_spawnedSubscription);
    _spawner.Despawned.Unsubscribe(_despawnedSubscription);
    _spawnedSubscription = _despawnedSubscription = 0;
}

void FighterViewsSystem::Reserve(std::size_t fighters) {
    _views.reserve(fighters);
    while (_views.size() < fighters) {
        _views.push_back(std::make_unique<FighterView>(_tweens));
    }
}

FighterView& FighterViewsSystem::ViewAt(int poolIndex) {
    const auto index = static_cast<std::size_t>(poolIndex);
    if (index >= _views.size()) {
        Reserve(index + 1);
    }
    return *_views[index];
}

FighterView* FighterViewsSystem::ViewOf(const Fighter& fighter) const {
    const int index = fighter.PoolIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= _views.size()) {
        return nullptr;
    }
    FighterView* view = _views[static_cast<std::size_t>(index)].get();
    return fighter.View() == view ? view : nullptr;
}

}  // namespace brevok::Gameplays
