/*
 * Hooks a click on the node's own Button to the leaderboard signal. Construct receives the
 * dispatcher and subscribes, and OnDestroy takes the same subscription off again; a node without a
 * Button stays inert.
 */
#include "pvp/matches/leaderboard_view/UIPvpLeaderboardButton.h"

#include "battle/signals/EventUIDispatcher.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace brevok::Pvp::Leaderboards::UI {

void UIPvpLeaderboardButton::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPvpLeaderboardButton>(registry, "UIPvpLeaderboardButton");
}

void UIPvpLeaderboardButton::Construct(Gameplays::EventUIDispatcher& ui) {
    if (platform::Button* button = GetGameObject().GetComponent<platform::Button>()) {
        _button = platform::Ref<platform::Button>(button);
        // The handler captures the dispatcher's address and not this component, so the dispatcher
        // has to live for as long as the subscription does.
        Gameplays::EventUIDispatcher* dispatcher = &ui;
        _clicked = button->Clicked.Subscribe(
            [dispatcher] { dispatcher->RaiseStreamSignal(Gameplays::Signals::PVP::OpenLeaderboard); });
    }
}

void UIPvpLeaderboardButton::OnDestroy() {
    // Get yields null when Construct found no Button, and then there is nothing to unsubscribe.
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clicked);
    }
}

}  // namespace brevok::Pvp::Leaderboards::UI
