#include "offers/core/OfferConfig.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/JsonRecordReader.h"

namespace brevok::OfferSystem {

namespace {

template <class Config>
bool SameConfigs(const std::vector<std::shared_ptr<Config>>& current,
                 const std::vector<std::shared_ptr<Config>>& next) {
    if (current.size() != next.size()) {
        return false;
    }
    for (std::size_t i = 0; i < current.size(); ++i) {
        if (!current[i] || !next[i] || !current[i]->Equals(*next[i])) {
            return false;
        }
    }
    return true;
}

template <class Config>
void ReadConditions(const nlohmann::json& list, const std::string& source, const char* key,
                    const OfferConfig::ConditionMaker& makeCondition,
                    std::vector<std::shared_ptr<Config>>& out) {
    if (list.is_null()) {
        return;
    }
    if (!list.is_array()) {
        platform::Log::Warning("OfferConfig", "Load",
                               source + ": '" + key + "' is not an array; no conditions");
        return;
    }
    for (const nlohmann::json& condition : list) {
        std::shared_ptr<BaseOfferTrackerConfig> config =
            makeCondition ? makeCondition(condition, source) : nullptr;
        auto typed = std::dynamic_pointer_cast<Config>(config);
        if (!typed) {
            platform::Log::Warning("OfferConfig", "Load",
                                   source + ": a condition of '" + key +
                                       "' is not one of its kind: " + condition.dump() + "; left out");
            continue;
        }
        out.push_back(std::move(typed));
    }
}

}  // namespace

void OfferConfig::Setup(bool isActive, const std::string& id, const std::string& iapId,
                        const std::string& styleId, const std::string& placement, int priority,
                        bool confirmOnClose, OfferTargetConfigs targetConfigs,
                        OfferTriggerConfigs triggerConfigs, const OfferLifecycleConfig& lifecycleConfig) {
    _isActive = isActive;
    _id = id;
    _iapId = iapId;
    _styleId = styleId;
    _placement = placement;
    _priority = priority;
    _shouldConfirmOnClose = confirmOnClose;
    if (!SameConfigs(_targetConfigs, targetConfigs)) {
        _targetConfigs = std::move(targetConfigs);
    }
    if (!SameConfigs(_triggerConfigs, triggerConfigs)) {
        _triggerConfigs = std::move(triggerConfigs);
    }
    // Minutes below zero would move times out of range; the value already held stays.
    int duration = lifecycleConfig.StoredDuration();
    if (OfferLifecycleConfig::IsBadDuration(duration, lifecycleConfig.IsInfiniteDuration())) {
        platform::Log::Error("OfferConfig", "Setup",
                             "offer '" + id + "': duration " + std::to_string(duration) +
                                 " is negative and not the infinite marker; kept " +
                                 std::to_string(_lifecycleConfig.StoredDuration()));
        duration = _lifecycleConfig.StoredDuration();
    }
    int cooldown = lifecycleConfig.Cooldown();
    if (cooldown < 0) {
        platform::Log::Error("OfferConfig", "Setup",
                             "offer '" + id + "': cooldown " + std::to_string(cooldown) +
                                 " is negative; kept " + std::to_string(_lifecycleConfig.Cooldown()));
        cooldown = _lifecycleConfig.Cooldown();
    }
    _lifecycleConfig.Setup(lifecycleConfig.IsDurationEnabled(), lifecycleConfig.IsInfiniteDuration(),
                           duration, cooldown, lifecycleConfig.RepeatType());
}

OfferConfig OfferConfig::Load(const nlohmann::json& record, const std::string& source,
                              ConditionMaker makeCondition) {
    OfferConfig config;
    platform::JsonRecordReader reader(record, source, "OfferConfig");
    reader.Read("is_active", config._isActive);
    reader.Read("id", config._id);
    reader.Read("iap_id", config._iapId);
    reader.Read("style_id", config._styleId);
    reader.Read("placement", config._placement);
    reader.Read("confirm_on_close", config._shouldConfirmOnClose);
    reader.Read("priority", config._priority);
    ReadConditions(reader.Child("targets"), source, "targets", makeCondition, config._targetConfigs);
    ReadConditions(reader.Child("triggers"), source, "triggers", makeCondition, config._triggerConfigs);

    const nlohmann::json& lifecycle = reader.Child("lifecycle");
    if (!lifecycle.is_null()) {
        platform::JsonRecordReader lifecycleReader(lifecycle, source + " lifecycle", "OfferConfig");
        std::string repeatName = "NONE";
        bool enabled = false;
        bool infinite = false;
        int duration = OfferLifecycleConfig::DEFAULT_DURATION;
        int cooldown = 0;
        lifecycleReader.Read("repeat_type", repeatName);
        lifecycleReader.Read("is_duration_enabled", enabled);
        lifecycleReader.Read("is_infinite_duration", infinite);
        lifecycleReader.Read("duration", duration);
        lifecycleReader.Read("cooldown", cooldown);
        auto repeatType = Configs::ParseOfferRepeatType(repeatName);
        if (!repeatType) {
            lifecycleReader.Warn("unknown repeat_type '" + repeatName + "'; NONE kept");
            repeatType = Configs::EOfferRepeatType::NONE;
        }
        if (OfferLifecycleConfig::IsBadDuration(duration, infinite)) {
            lifecycleReader.Warn("duration " + std::to_string(duration) + " is negative; 0 kept");
            duration = OfferLifecycleConfig::DEFAULT_DURATION;
        }
        if (cooldown < 0) {
            lifecycleReader.Warn("cooldown " + std::to_string(cooldown) + " is negative; 0 kept");
            cooldown = 0;
        }
        config._lifecycleConfig.Setup(enabled, infinite, duration, cooldown, *repeatType);
    }
    return config;
}

}  // namespace brevok::OfferSystem
