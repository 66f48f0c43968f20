/*
 * Keeps an ordered list of pointers to the configured sectors and ties it to the next free-spin
 * reset moment. Each query recomputes that moment, and when it differs from the remembered one,
 * the order is restored from the store or, failing that, shuffled anew and saved. Restoring needs
 * both store keys, a matching reset moment and the validator's consent. The pointers lead into the
 * rewards config, which must therefore outlive this service and keep its sectors in place.
 */
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsDailyOrderService.h"

#include <cassert>
#include <exception>

#include <nlohmann/json.hpp>

#include "app/collections/ListHelper.h"
#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTimeExtensions.h"
#include "daily/lucky_wheel/rewards/LuckyWheelRewardsConfig.h"
#include "daily/lucky_wheel/tickets/WheelSpinsFreeResetService.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::App::LuckyWheel {

namespace {

constexpr const char* Owner = "LuckyWheelRewardsDailyOrderService";

}  // namespace

// The size check catches a sector added or removed since the save, and the lookup catches a
// renamed one. Null arguments, an empty list and an empty id are refused without a log line.
bool LuckyWheelRewardsOrderValidator::ValidateRewardIds(const std::vector<std::string>* savedIds,
                                                        const LuckyWheelRewardsConfig* config) const {
    if (savedIds == nullptr || config == nullptr || savedIds->empty()) {
        return false;
    }
    const std::size_t configured = config->RewardConfigs().size();
    if (savedIds->size() != configured) {
        platform::Log::Warning("LuckyWheelRewardsOrderValidator", "ValidateRewardIds",
                               "Reward count mismatch. Saved: " + std::to_string(savedIds->size()) +
                                   ", Current config: " + std::to_string(configured));
        return false;
    }
    for (const std::string& id : *savedIds) {
        if (id.empty()) {
            return false;
        }
        if (!config->ContainsReward(id)) {
            platform::Log::Warning("LuckyWheelRewardsOrderValidator", "ValidateRewardIds",
                                   "Saved reward ID not found in current config: " + id);
            return false;
        }
    }
    return true;
}

// A validator or generator passed in is not owned and must outlive the service. The closing
// KeepCurrent call means that an order is already in place before the first query.
LuckyWheelRewardsDailyOrderService::LuckyWheelRewardsDailyOrderService(
    const LuckyWheelRewardsConfig& rewards, const WheelSpinsCurrencyConfig& spins,
    platform::ISettingsStore& store, const Dravik::AppInfo::IDateTimeProvider& clock,
    const ILuckyWheelRewardOrderValidator* validator, platform::Random* random)
    : _rewards(rewards),
      _spins(spins),
      _store(store),
      _clock(clock),
      _validator(validator != nullptr ? *validator : _defaultValidator),
      _random(random) {
    _cachedDailyOrderedRewards.reserve(_rewards.RewardConfigs().size());
    KeepCurrent();
}

int LuckyWheelRewardsDailyOrderService::GetRewardsCount() {
    KeepCurrent();
    return static_cast<int>(_cachedDailyOrderedRewards.size());
}

// The wheel must have at least one sector, since the fallback for a bad position needs a front
// element as well.
const LuckyWheelRewardConfig& LuckyWheelRewardsDailyOrderService::GetRewardByOrderIndex(int position) {
    KeepCurrent();
    assert(!_cachedDailyOrderedRewards.empty() &&
           "LuckyWheelRewardsDailyOrderService: the wheel has no sector");
    const int count = static_cast<int>(_cachedDailyOrderedRewards.size());
    if (position < 0 || position >= count) {
        platform::Log::Warning(Owner, "GetRewardByOrderIndex",
                               "Invalid order index: " + std::to_string(position) + ". Valid range: 0 to " +
                                   std::to_string(count - 1));
        return *_cachedDailyOrderedRewards.front();
    }
    return *_cachedDailyOrderedRewards[static_cast<std::size_t>(position)];
}

const std::vector<const LuckyWheelRewardConfig*>& LuckyWheelRewardsDailyOrderService::GetCachedRewards() {
    KeepCurrent();
    return _cachedDailyOrderedRewards;
}

// The next reset moment serves as the name of the period. If the reset falls at midnight, for
// example, queries at 09:00 and 18:00 get the same moment and keep the order, while one after
// midnight gets a new moment and replaces it.
void LuckyWheelRewardsDailyOrderService::KeepCurrent() {
    const app::DateTime resetTime = WheelSpinsFreeResetService::NextResetMoment(_clock.Now(), _spins);
    // The first query compares with the minimum date-time, which no reset moment equals.
    if (resetTime != _lastResetTime) {
        LoadOrGenerate(resetTime);
    }
}

// The moment is remembered last, so if making the order throws, the next query tries again instead
// of taking the period as done.
void LuckyWheelRewardsDailyOrderService::LoadOrGenerate(const app::DateTime& resetTime) {
    if (!TryLoadDailyOrder(resetTime)) {
        GenerateDailyOrder(resetTime);
    }
    _lastResetTime = resetTime;
}

// The cached order is touched only after every check has passed; a false result leaves it for
// GenerateDailyOrder to replace.
bool LuckyWheelRewardsDailyOrderService::TryLoadDailyOrder(const app::DateTime& resetTime) {
    if (!_store.HasKey(ResetTimeKey) || !_store.HasKey(OrderKey)) {
        return false;
    }
    app::DateTime savedTime;
    if (!app::DateTimeExtensions::TryParseFromSerializableString(_store.GetString(ResetTimeKey), savedTime) ||
        savedTime != resetTime) {
        return false;
    }
    _savedIds.clear();
    // The catch covers both text that is not JSON and an array element that is not a string, as
    // get throws on the latter. A record without a "RewardIds" array returns false with no log
    // line.
    try {
        const nlohmann::json record = nlohmann::json::parse(_store.GetString(OrderKey));
        const auto ids = record.find("RewardIds");
        if (ids == record.end() || !ids->is_array()) {
            return false;
        }
        for (const nlohmann::json& id : *ids) {
            _savedIds.push_back(id.get<std::string>());
        }
    } catch (const std::exception& error) {
        platform::Log::Warning(Owner, "TryLoadDailyOrder",
                               std::string("Failed to parse rewards daily order JSON: ") + error.what() +
                                   ". Regenerating daily order.");
        return false;
    }
    if (!_validator.ValidateRewardIds(&_savedIds, &_rewards)) {
        platform::Log::Warning(Owner, "TryLoadDailyOrder",
                               "Saved rewards order contains invalid IDs. Regenerating daily order.");
        return false;
    }
    _cachedDailyOrderedRewards.clear();
    // The saved sequence drives the outer loop, so the result follows wheel positions and not
    // configuration order. An id that a custom validator accepts but no sector has is left out,
    // which makes the order shorter.
    for (const std::string& id : _savedIds) {
        for (const LuckyWheelRewardConfig& sector : _rewards.RewardConfigs()) {
            if (sector.Id() == id) {
                _cachedDailyOrderedRewards.push_back(&sector);
                break;
            }
        }
    }
    return true;
}

// Only the pointers are shuffled; the config's own list keeps its order.
void LuckyWheelRewardsDailyOrderService::GenerateDailyOrder(const app::DateTime& resetTime) {
    _cachedDailyOrderedRewards.clear();
    for (const LuckyWheelRewardConfig& sector : _rewards.RewardConfigs()) {
        _cachedDailyOrderedRewards.push_back(&sector);
    }
    if (_random != nullptr) {
        app::ListHelper::ShuffleWithoutAllocation(_cachedDailyOrderedRewards, *_random);
    } else {
        app::ListHelper::ShuffleWithoutAllocation(_cachedDailyOrderedRewards);
    }
    // Ids are saved because addresses mean nothing after a restart, and configuration indexes
    // could silently point at other sectors after a change.
    nlohmann::json ids = nlohmann::json::array();
    for (const LuckyWheelRewardConfig* sector : _cachedDailyOrderedRewards) {
        ids.push_back(sector->Id());
    }
    nlohmann::json record = nlohmann::json::object();
    record["RewardIds"] = std::move(ids);
    // Both keys are set before the one flush, because loading refuses an order when either is
    // absent.
    _store.SetString(ResetTimeKey, app::DateTimeExtensions::ToSerializableString(resetTime));
    _store.SetString(OrderKey, record.dump());
    _store.Flush();
}

}  // namespace brevok::App::LuckyWheel
