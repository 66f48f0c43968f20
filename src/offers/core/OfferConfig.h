// One offer as authored: the product it sells, its style and placement, its conditions and its
// lifecycle. The offers sheet overwrites it in memory at start-up through Setup.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "offers/core/BaseOfferTrackerConfig.h"
#include "offers/core/OfferLifecycleConfig.h"

namespace brevok::OfferSystem {

using OfferTargetConfigs = std::vector<std::shared_ptr<BaseOfferTargetConfig>>;
using OfferTriggerConfigs = std::vector<std::shared_ptr<BaseOfferTriggerConfig>>;

class OfferConfig {
public:
    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::string& IapId() const { return _iapId; }
    [[nodiscard]] const std::string& StyleId() const { return _styleId; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    [[nodiscard]] bool ShouldConfirmOnClose() const { return _shouldConfirmOnClose; }
    [[nodiscard]] int Priority() const { return _priority; }
    [[nodiscard]] const OfferTargetConfigs& TargetConfigs() const { return _targetConfigs; }
    [[nodiscard]] const OfferTriggerConfigs& TriggerConfigs() const { return _triggerConfigs; }
    [[nodiscard]] const OfferLifecycleConfig& LifecycleConfig() const { return _lifecycleConfig; }

    // Assigns every field. A condition list equal element by element (by the configs' Equals)
    // keeps the current instances. A negative duration other than the infinite marker, or a
    // negative cooldown, is logged and the current value of that field kept.
    void Setup(bool isActive, const std::string& id, const std::string& iapId, const std::string& styleId,
               const std::string& placement, int priority, bool confirmOnClose,
               OfferTargetConfigs targetConfigs, OfferTriggerConfigs triggerConfigs,
               const OfferLifecycleConfig& lifecycleConfig);

    // The fields of an authored record ("is_active", "id", "iap_id", "style_id", "placement",
    // "confirm_on_close", "priority", "lifecycle": {"repeat_type", "is_duration_enabled",
    // "is_infinite_duration", "duration", "cooldown"}); conditions come from the tracker configs'
    // records through makeCondition ("targets", "triggers": arrays of {"type": "MAIN_LEVEL",
    // "fields": [{"field": "VALUE", "value": "2"}, ...]}, the offers sheet's condition lines).
    // Bad or unknown values are logged with source and the default kept; a condition makeCondition
    // refuses (null) is logged and left out.
    using ConditionMaker = std::function<std::shared_ptr<BaseOfferTrackerConfig>(
        const nlohmann::json& condition, const std::string& source)>;
    [[nodiscard]] static OfferConfig Load(const nlohmann::json& record, const std::string& source,
                                          ConditionMaker makeCondition);

private:
    bool _isActive = false;
    std::string _id;
    std::string _iapId;
    std::string _styleId;
    std::string _placement;
    bool _shouldConfirmOnClose = false;
    int _priority = 0;
    OfferTargetConfigs _targetConfigs;
    OfferTriggerConfigs _triggerConfigs;
    OfferLifecycleConfig _lifecycleConfig;
};

}  // namespace brevok::OfferSystem
