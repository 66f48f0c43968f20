// The daily slots' paid refresh: once per local calendar day the player may redraw every slot for
// a watched ad or a skip token (or for nothing, when the configured cost type has the FREE bit).
// The claim is saved; the day is checked at start and then every second of real time, and a new
// day makes the refresh available again. Main thread only.
#pragma once

#include <string_view>

#include "app/info/IDateTimeProvider.h"
#include "app/project/ProjectRoutinesRunner.h"
#include "economy/store/StoreGroupConfigs.h"
#include "economy/store/daily/DailySlotsRefreshStateStorage.h"
#include "economy/store/daily/DailySlotsStoreGroupService.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

namespace brevok::Store {

class DailySlotsRefreshService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<DailySlotsStoreGroupConfig&, DailySlotsStoreGroupService&,
                                        app::ProjectRoutinesRunner&, platform::ISettingsStore&,
                                        Dravik::AppInfo::IDateTimeProvider&>;
    DailySlotsRefreshService(DailySlotsStoreGroupConfig& config, DailySlotsStoreGroupService& groupService,
                             app::IRoutinesRunner& routines, platform::ISettingsStore& store,
                             Dravik::AppInfo::IDateTimeProvider& dateTime);
    DailySlotsRefreshService(const DailySlotsRefreshService&) = delete;
    DailySlotsRefreshService& operator=(const DailySlotsRefreshService&) = delete;

    // Loads the saved state (a state of another day is reset) and starts the midnight watcher.
    void Initialize() override;
    // Stops the watcher.
    void Dispose() override;

    // Today's refresh has not been used.
    [[nodiscard]] bool IsAvailable() const { return !_state.IsClaimed(); }
    [[nodiscard]] app::ECostType CostType() const { return _config.RefreshCostType(); }
    // The coming local midnight.
    [[nodiscard]] app::DateTime ResetAt() const;
    // Whether a refresh paid with actualCostType and actualCost is accepted under configured: an ad
    // (cost exactly 1) or a skip token (cost 0 or more) when it has the ADS bit, nothing (cost 0)
    // when it has the FREE bit.
    [[nodiscard]] static bool IsAcceptedPayment(app::ECostType configured, app::ECostType actualCostType,
                                                int actualCost);
    // Redraws every slot, clears the purchase marks, uses today's refresh and commits. Throws
    // std::logic_error, changing nothing, when the refresh is used or the payment is not accepted.
    void Refresh(app::ECostType actualCostType, int actualCost, std::string_view placement);
    // Makes today's refresh available again, then raises StateChanged.
    void ResetAvailability();

    platform::Event<> StateChanged;

private:
    [[nodiscard]] app::DateTime Today() const;
    platform::Routine WatchMidnight();

    DailySlotsStoreGroupConfig& _config;
    DailySlotsStoreGroupService& _groupService;
    app::IRoutinesRunner& _routines;
    platform::ISettingsStore& _store;
    Dravik::AppInfo::IDateTimeProvider& _dateTime;
    DailySlotsRefreshStateStorage _state;
    platform::RoutineHandle _watcher;
};

}  // namespace brevok::Store
