// The upgrade values a stage gives one side (the neutral buildings or the bots): (type, value)
// pairs in sheet order. Plain values.
#pragma once

#include <vector>

#include "app/types/EUpgradeType.h"

namespace brevok::Gameplays {

struct UpgradeValueData {
    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    float _value = 0.0f;

    UpgradeValueData() = default;
    UpgradeValueData(app::EUpgradeType upgradeType, float value) : _upgradeType(upgradeType), _value(value) {}
    [[nodiscard]] app::EUpgradeType UpgradeType() const { return _upgradeType; }
    [[nodiscard]] float Value() const { return _value; }

    friend bool operator==(const UpgradeValueData&, const UpgradeValueData&) = default;
};

class UpgradesStageData {
public:
    [[nodiscard]] const std::vector<UpgradeValueData>& Upgrades() const { return _upgrades; }
    void SetData(std::vector<UpgradeValueData> upgrades) { _upgrades = std::move(upgrades); }

    // The first pair of type; false with 0 when there is none (callers use their own default).
    [[nodiscard]] bool TryGetUpgradeValue(app::EUpgradeType type, float& value) const {
        for (const UpgradeValueData& pair : _upgrades) {
            if (pair.UpgradeType() == type) {
                value = pair.Value();
                return true;
            }
        }
        value = 0.0f;
        return false;
    }

    friend bool operator==(const UpgradesStageData&, const UpgradesStageData&) = default;

private:
    std::vector<UpgradeValueData> _upgrades;
};

}  // namespace brevok::Gameplays
