// Idle earning's window in the main-menu queue ("idle_earning"): the idle popup opens by itself
// once as "triggered" on the unlock level (remembered as "idle.earning.was_shown_on_level"), and
// once per app session as "autostart", each only while a claim is possible.
#pragma once

#include <string>
#include <string_view>

#include "daily/idle_earning/EIdleEarningRequestPlacement.h"
#include "menu/shell/IOrderedShowWindow.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::IdleEarning {

class IdleEarningAvailableStateProvider;
class IdleEarningRewardsService;
class IdleEarningViewController;

class IdleEarningShowWindowProvider final : public Menu::IOrderedShowWindow {
public:
    static constexpr std::string_view WasShownOnLevelKey = "idle.earning.was_shown_on_level";

    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject =
        platform::di::Inject<const IdleEarningAvailableStateProvider&, const IdleEarningRewardsService&,
                             IdleEarningViewController&, platform::ISettingsStore&>;
    IdleEarningShowWindowProvider(const IdleEarningAvailableStateProvider& available,
                                  const IdleEarningRewardsService& rewards, IdleEarningViewController& view,
                                  platform::ISettingsStore& store);

    [[nodiscard]] const std::string& WindowOrderId() const override { return _id; }
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    [[nodiscard]] bool ShouldShowWindow(std::string_view placement) override;
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

    // Whether the popup should open now, and as what.
    [[nodiscard]] bool IsReadyToShow(bool ignoreSession, EIdleEarningRequestPlacement& placement) const;
    [[nodiscard]] bool WasShownOnLevel() const;

private:
    const IdleEarningAvailableStateProvider& _available;
    const IdleEarningRewardsService& _rewards;
    IdleEarningViewController& _view;
    platform::ISettingsStore& _store;
    std::string _id;
    bool _isRequestedInThisSession = false;
};

}  // namespace brevok::IdleEarning
