// A skin's role stats: per upgrade type a step table of bonuses by the skin's level, counted in
// units of the side's level-1 upgrade value. Plain values.
#pragma once

#include <vector>

#include "app/types/EUpgradeType.h"

namespace brevok::Skins {

struct RoleStatsData {
    int Level = 0;
    float Value = 0.0f;

    friend bool operator==(const RoleStatsData& a, const RoleStatsData& b);
};

class RoleStats {
public:
    RoleStats() = default;
    explicit RoleStats(std::vector<RoleStatsData> data) : _data(std::move(data)) {}

    // The last step at or below the level; the first step below the second one, (0, 0) without steps.
    [[nodiscard]] RoleStatsData GetData(int level) const;
    [[nodiscard]] float GetValue(int level) const { return GetData(level).Value; }
    [[nodiscard]] const std::vector<RoleStatsData>& Data() const { return _data; }

    friend bool operator==(const RoleStats&, const RoleStats&) = default;

private:
    std::vector<RoleStatsData> _data;
};

class RoleStatConfig {
public:
    RoleStatConfig() = default;
    RoleStatConfig(app::EUpgradeType type, RoleStats stat) : _upgradeType(type), _stat(std::move(stat)) {}
    [[nodiscard]] app::EUpgradeType UpgradeType() const { return _upgradeType; }
    [[nodiscard]] const RoleStats& Stat() const { return _stat; }
    [[nodiscard]] float GetValue(int level) const { return _stat.GetValue(level); }

    friend bool operator==(const RoleStatConfig&, const RoleStatConfig&) = default;

private:
    app::EUpgradeType _upgradeType = app::EUpgradeType::None;
    RoleStats _stat;
};

// Every role stat of one skin; a type may repeat and every entry counts.
class RoleStatsContainer {
public:
    RoleStatsContainer() = default;
    explicit RoleStatsContainer(std::vector<RoleStatConfig> roleStats) : _roleStats(std::move(roleStats)) {}
    [[nodiscard]] const std::vector<RoleStatConfig>& RoleStats() const { return _roleStats; }
    [[nodiscard]] int Count() const { return static_cast<int>(_roleStats.size()); }

    friend bool operator==(const RoleStatsContainer&, const RoleStatsContainer&) = default;

private:
    std::vector<RoleStatConfig> _roleStats;
};

}  // namespace brevok::Skins
