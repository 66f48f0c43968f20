// Opens the idle popup ("UIIdleEarningPopup") and the instant popup ("UIInstantEarningPopup"), at
// most one of each at a time, and keeps them up to date with the idle time and the claims.
#pragma once

#include <functional>

#include "daily/idle_earning/EIdleEarningRequestPlacement.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::IdleEarning {

class IdleEarningProgressionAnalytics;
class IdleEarningRewardsService;
class UIIdleEarningPopup;
class UIInstantEarningPopup;

class IdleEarningViewController final : public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&, IdleEarningRewardsService&,
                                        IdleEarningProgressionAnalytics&>;
    IdleEarningViewController(Menu::IGamePopupDiSpawnService& popups, IdleEarningRewardsService& rewards,
                              IdleEarningProgressionAnalytics& analytics)
        : _popups(popups), _rewards(rewards), _analytics(analytics) {}
    IdleEarningViewController(const IdleEarningViewController&) = delete;
    IdleEarningViewController& operator=(const IdleEarningViewController&) = delete;

    void Dispose() override;

    // Opens the idle popup; completed runs when it has hidden, or at once when one is open already
    // or none could be made.
    void ShowIdleEarningPopup(EIdleEarningRequestPlacement placement, std::function<void()> completed = {});
    void ShowInstantEarningPopup();
    [[nodiscard]] bool IsIdlePopupOpen() const { return _idlePopup.IsAlive(); }
    [[nodiscard]] bool IsInstantPopupOpen() const { return _instantPopup.IsAlive(); }

    // Either popup has shown.
    platform::Event<> PopupShown;

private:
    void Subscribe();
    void Unsubscribe();

    Menu::IGamePopupDiSpawnService& _popups;
    IdleEarningRewardsService& _rewards;
    IdleEarningProgressionAnalytics& _analytics;
    platform::Ref<UIIdleEarningPopup> _idlePopup;
    platform::Ref<UIInstantEarningPopup> _instantPopup;
    platform::SubscriptionId _updated = 0;
    platform::SubscriptionId _claimed = 0;
    platform::SubscriptionId _instantRequested = 0;
};

}  // namespace brevok::IdleEarning
