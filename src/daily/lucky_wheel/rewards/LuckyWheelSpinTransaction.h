// One spin of the wheel as the popup asks for it, written whole: a free claim when one waits (its
// own commit: index and tickets), then the spend, the day's spin count, the pity count and the
// reward grant, all in one store commit before any animation. A kill at any moment leaves the
// tickets spent and the reward granted, or neither. The caller checks first that no spin is
// running; nothing is claimed or spent unless a spin starts. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "app/types/ECostType.h"
#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardConfig;
class LuckyWheelRewardsService;
class LuckyWheelRewardsViewProvider;
class WheelSpinsCurrencyController;
class WheelTicketsDailyService;

struct LuckyWheelSpinResult {
    const LuckyWheelRewardConfig* Sector = nullptr;
    // The winning position in today's order (drives the animation).
    int Position = 0;
    // FREE when the spin was paid by the day's free claim, else WHEEL_TICKET.
    app::ECostType CostType = app::ECostType::NONE;
    // What was granted.
    std::vector<project::Rewards::RewardEntityData> Rewards;
};

enum class ELuckyWheelSpinOutcome {
    // The spin was paid and its reward granted: animate result.
    SPUN = 0,
    // Too few tickets (after a free claim, if one waited): open the tickets shop; nothing was spent.
    NOT_ENOUGH_TICKETS = 1,
    // The sector's rewards cannot be granted (logged); nothing was spent.
    REFUSED = 2,
};

class LuckyWheelSpinTransaction final {
public:
    static constexpr std::string_view Placement = "roulette_v1";

    using Inject = platform::di::Inject<WheelSpinsCurrencyController&, WheelTicketsDailyService&,
                                        LuckyWheelRewardsService&, LuckyWheelRewardsViewProvider&,
                                        platform::ISettingsStore&>;
    LuckyWheelSpinTransaction(WheelSpinsCurrencyController& currency, WheelTicketsDailyService& tickets,
                              LuckyWheelRewardsService& rewards, LuckyWheelRewardsViewProvider& view,
                              platform::ISettingsStore& store)
        : _currency(currency), _tickets(tickets), _rewards(rewards), _view(view), _store(store) {}
    LuckyWheelSpinTransaction(const LuckyWheelSpinTransaction&) = delete;
    LuckyWheelSpinTransaction& operator=(const LuckyWheelSpinTransaction&) = delete;

    // Claims the free step when one waits, then pays, picks and grants one spin (see above).
    ELuckyWheelSpinOutcome TrySpin(LuckyWheelSpinResult& result);

private:
    WheelSpinsCurrencyController& _currency;
    WheelTicketsDailyService& _tickets;
    LuckyWheelRewardsService& _rewards;
    LuckyWheelRewardsViewProvider& _view;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::LuckyWheel
