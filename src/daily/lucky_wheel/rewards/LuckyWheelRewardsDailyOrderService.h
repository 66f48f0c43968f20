// The day's layout of the wheel: the sectors in a shuffled order made once per period (from one
// daily reset to the next) and saved, so the wheel looks the same all day and across restarts. A
// saved order that no longer fits the configured sectors (one added, removed or renamed) is
// replaced by a new shuffle at once. Every query first brings the order up to date. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
class Random;
}  // namespace platform

namespace Dravik::AppInfo {
class IDateTimeProvider;
}

namespace brevok::App::LuckyWheel {

class LuckyWheelRewardConfig;
class LuckyWheelRewardsConfig;
struct WheelSpinsCurrencyConfig;

class ILuckyWheelRewardOrderValidator {
public:
    virtual ~ILuckyWheelRewardOrderValidator() = default;
    // True when the saved ids may be used as the wheel's order for config.
    [[nodiscard]] virtual bool ValidateRewardIds(const std::vector<std::string>* savedIds,
                                                 const LuckyWheelRewardsConfig* config) const = 0;
};

// Accepts a saved order of exactly as many ids as sectors, each non-empty and configured
// (duplicates pass).
class LuckyWheelRewardsOrderValidator final : public ILuckyWheelRewardOrderValidator {
public:
    [[nodiscard]] bool ValidateRewardIds(const std::vector<std::string>* savedIds,
                                         const LuckyWheelRewardsConfig* config) const override;
};

class LuckyWheelRewardsDailyOrderService final {
public:
    static constexpr std::string_view ResetTimeKey = "lucky.wheel_daily_order_reset_time";
    static constexpr std::string_view OrderKey = "lucky.wheel_daily.order_json";

    using Inject = platform::di::Inject<const LuckyWheelRewardsConfig&, const WheelSpinsCurrencyConfig&,
                                        platform::ISettingsStore&, const Dravik::AppInfo::IDateTimeProvider&>;
    // Loads or makes the order for the current period. Without a validator the standard one is
    // used; without a generator the app's list shuffle generator is.
    LuckyWheelRewardsDailyOrderService(const LuckyWheelRewardsConfig& rewards,
                                       const WheelSpinsCurrencyConfig& spins, platform::ISettingsStore& store,
                                       const Dravik::AppInfo::IDateTimeProvider& clock,
                                       const ILuckyWheelRewardOrderValidator* validator = nullptr,
                                       platform::Random* random = nullptr);
    LuckyWheelRewardsDailyOrderService(const LuckyWheelRewardsDailyOrderService&) = delete;
    LuckyWheelRewardsDailyOrderService& operator=(const LuckyWheelRewardsDailyOrderService&) = delete;

    // Positions on today's wheel.
    [[nodiscard]] int GetRewardsCount();
    // The sector at a position; an out-of-range position is logged and gives position 0's.
    [[nodiscard]] const LuckyWheelRewardConfig& GetRewardByOrderIndex(int position);
    // Today's order (index = position on the wheel). Valid until the next query.
    [[nodiscard]] const std::vector<const LuckyWheelRewardConfig*>& GetCachedRewards();
    // The reset moment that ends the period of the current order.
    [[nodiscard]] const app::DateTime& LastResetTime() const { return _lastResetTime; }

private:
    void KeepCurrent();
    void LoadOrGenerate(const app::DateTime& resetTime);
    bool TryLoadDailyOrder(const app::DateTime& resetTime);
    void GenerateDailyOrder(const app::DateTime& resetTime);

    const LuckyWheelRewardsConfig& _rewards;
    const WheelSpinsCurrencyConfig& _spins;
    platform::ISettingsStore& _store;
    const Dravik::AppInfo::IDateTimeProvider& _clock;
    LuckyWheelRewardsOrderValidator _defaultValidator;
    const ILuckyWheelRewardOrderValidator& _validator;
    platform::Random* _random = nullptr;
    std::vector<const LuckyWheelRewardConfig*> _cachedDailyOrderedRewards;
    std::vector<std::string> _savedIds;
    app::DateTime _lastResetTime;
};

}  // namespace brevok::App::LuckyWheel
