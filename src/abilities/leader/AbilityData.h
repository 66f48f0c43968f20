// A leader ability's per-level rows from the skins sheet. The level looked up is the leader skin's
// level itself (no offset, unlike skin skills). Value types; any thread.
#pragma once

#include <vector>

namespace brevok::Abilities {

struct AbilityData {
    int Level = 0;
    float Stat1 = 0.0f;
    float Stat2 = 0.0f;
    float Cooldown = 0.0f;
    // Fraction of a battle's first cooldown that counts as elapsed (1 = ready at once).
    float Preload = 0.0f;

    [[nodiscard]] bool Equals(const AbilityData& other) const;
};

class AbilityStats {
public:
    AbilityStats() = default;
    explicit AbilityStats(std::vector<AbilityData> data) : _data(std::move(data)), _hasData(true) {}

    // Row 0, then each next row while its level is not above level; all zeros without rows.
    [[nodiscard]] AbilityData GetData(int level) const;
    [[nodiscard]] const std::vector<AbilityData>& Data() const { return _data; }
    // Both present, same length, equal row by row.
    [[nodiscard]] bool Equals(const AbilityStats& other) const;

private:
    std::vector<AbilityData> _data;
    bool _hasData = false;
};

}  // namespace brevok::Abilities
