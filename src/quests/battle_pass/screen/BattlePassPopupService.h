// Opens and closes the battle-pass popup ("UIBattlePassPopup"): one at a time, spawned with its
// dependencies injected, and a task that ends when it has closed. The menu panel opens it with the
// placement "icon"; the season flow closes it when the pass is gone.
#pragma once

#include <memory>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TaskCompletionSource;
}
namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::BattlePass {

class UIBattlePassPopup;

class BattlePassPopupService final {
public:
    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&>;
    explicit BattlePassPopupService(Menu::IGamePopupDiSpawnService& popups);
    ~BattlePassPopupService();
    BattlePassPopupService(const BattlePassPopupService&) = delete;
    BattlePassPopupService& operator=(const BattlePassPopupService&) = delete;

    // Spawns and shows the popup; nothing while one is open or when it cannot be spawned (logged).
    void ShowPopup(std::string_view placement);
    // Ends when the open popup has closed; at once when none is open.
    [[nodiscard]] platform::Task<void> WaitForCloseAsync();
    // Asks the open popup to close and returns WaitForCloseAsync taken before.
    platform::Task<void> ClosePopup();
    [[nodiscard]] bool IsPopupOpen() const;

private:
    void OnClosed();

    Menu::IGamePopupDiSpawnService& _popups;
    platform::Ref<UIBattlePassPopup> _popup;
    std::shared_ptr<platform::TaskCompletionSource<void>> _closed;
    platform::SubscriptionId _closedSubscription = 0;
};

}  // namespace brevok::BattlePass
