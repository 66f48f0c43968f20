/*
 * Switches a list of scene objects on or off by the level controller's game mode. Injection,
 * enabling and level changes all end in the same check, so their order does not matter; until
 * Construct has run, the mode counts as not PvP and the elements are off.
 */
#include "pvp/matches/emoticons/ui/UIPvpBattleElementsSwitcher.h"

#include "battle/levels/ILevelController.h"
#include "platform/scene/GameObject.h"

namespace brevok::Pvp::Emoticons::UI {

void UIPvpBattleElementsSwitcher::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpBattleElementsSwitcher>(registry, "UIPvpBattleElementsSwitcher")
        .Field("elements", &UIPvpBattleElementsSwitcher::_elements);
}

void UIPvpBattleElementsSwitcher::Construct(Gameplays::ILevelController& levels) {
    _levels = &levels;
    _levelChanged = _levels->LevelChanged.Subscribe(
        [this](const std::string&, Gameplays::LevelInfo&) { CheckVisibleStates(); });
    // A level may be loaded already, and then no event would come to set the first state.
    CheckVisibleStates();
}

void UIPvpBattleElementsSwitcher::OnEnable() {
    CheckVisibleStates();
}

void UIPvpBattleElementsSwitcher::OnDestroy() {
    // Null when the component goes before it was injected; there is no subscription to remove
    // then.
    if (_levels != nullptr) {
        _levels->LevelChanged.Unsubscribe(_levelChanged);
    }
}

void UIPvpBattleElementsSwitcher::CheckVisibleStates() {
    const bool pvp = _levels != nullptr && _levels->GameMode() == Gameplays::EGameMode::PVP;
    for (const platform::Ref<platform::GameObject>& element : _elements) {
        if (platform::GameObject* object = element.Get()) {
            object->SetActive(pvp);
        }
    }
}

}  // namespace brevok::Pvp::Emoticons::UI
