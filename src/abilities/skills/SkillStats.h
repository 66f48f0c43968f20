// A skill's per-level stat rows, as the skins balance sheet gives them, and the float comparison
// skin configs are told apart by (a config is replaced only when the sheet's new one differs).
// Value types; any thread.
#pragma once

#include <vector>

namespace brevok::Skills {

// |b - a| < max(0.000001 x max(|a|, |b|), 8 x the smallest positive float).
[[nodiscard]] bool ApproximatelyEqual(float a, float b);

struct SkillData {
    int Level = 0;
    float Stat1 = 0.0f;
    float Stat2 = 0.0f;
    float Stat3 = 0.0f;

    // Same level and approximately equal stats.
    [[nodiscard]] bool Equals(const SkillData& other) const;
};

class SkillStats {
public:
    SkillStats() = default;
    // Rows in sheet order (ascending levels); absent rows equal nothing.
    explicit SkillStats(std::vector<SkillData> data) : _data(std::move(data)), _hasData(true) {}

    // The row for a skill level: the first row below the second row's level, else the last row
    // whose level is not above it; all zeros without rows.
    [[nodiscard]] SkillData GetData(int level) const;
    [[nodiscard]] const std::vector<SkillData>& Data() const { return _data; }
    // Both present, same length, equal row by row.
    [[nodiscard]] bool Equals(const SkillStats& other) const;

private:
    std::vector<SkillData> _data;
    bool _hasData = false;
};

}  // namespace brevok::Skills
