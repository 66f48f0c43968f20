// Opens the battle-pass popup at most once at a time and tells when it has closed. Main thread.
#pragma once

#include <memory>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::BattlePass {

class IBattlePassPopup;

class BattlePassPopupService {
public:
    static constexpr const char* PopupName = "UIBattlePassPopup";

    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&>;
    explicit BattlePassPopupService(Menu::IGamePopupDiSpawnService& popups) : _popups(popups) {}
    BattlePassPopupService(const BattlePassPopupService&) = delete;
    BattlePassPopupService& operator=(const BattlePassPopupService&) = delete;

    // Nothing while a popup is open; otherwise spawns "UIBattlePassPopup" and shows it.
    void ShowPopup(std::string_view placement);
    [[nodiscard]] bool IsPopupOpen() const { return _popup != nullptr; }
    // The open popup's closing; a completed task when none is open.
    platform::Task<void> WaitForCloseAsync();
    // Asks the open popup (if any) to close; the task ends when it has.
    platform::Task<void> ClosePopup();

private:
    void OnClosed();

    Menu::IGamePopupDiSpawnService& _popups;
    IBattlePassPopup* _popup = nullptr;
    platform::SubscriptionId _closedSubscription = 0;
    std::shared_ptr<platform::TaskCompletionSource<void>> _closing;
};

}  // namespace brevok::BattlePass
