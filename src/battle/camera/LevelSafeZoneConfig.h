// The part of the screen the battle interface leaves free for the map, as fractions kept free at
// each edge: left and right of the width, top and bottom of the height. Margins that meet or pass
// the whole screen on an axis leave nothing to fit a stage in, so such a config is refused.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brevok::Gameplays {

class LevelSafeZoneConfig {
public:
    constexpr LevelSafeZoneConfig() = default;
    constexpr LevelSafeZoneConfig(float left, float right, float top, float bottom)
        : _safeZoneLeft(left), _safeZoneRight(right), _safeZoneTop(top), _safeZoneBottom(bottom) {}

    [[nodiscard]] float SafeZoneLeft() const { return _safeZoneLeft; }
    [[nodiscard]] float SafeZoneRight() const { return _safeZoneRight; }
    [[nodiscard]] float SafeZoneTop() const { return _safeZoneTop; }
    [[nodiscard]] float SafeZoneBottom() const { return _safeZoneBottom; }

    // Every margin at 0 or more and each axis' pair below 1.
    [[nodiscard]] bool IsValid() const;
    // This config, or fallback when it is not valid (an error naming source).
    [[nodiscard]] LevelSafeZoneConfig ValidatedOr(const LevelSafeZoneConfig& fallback,
                                                  std::string_view source) const;
    // {"left": l, "right": r, "top": t, "bottom": b}, missing keys 0; a config that is not valid,
    // or not an object, gives fallback (logged with source).
    [[nodiscard]] static LevelSafeZoneConfig Load(const nlohmann::json& value, std::string_view source,
                                                  const LevelSafeZoneConfig& fallback);

private:
    float _safeZoneLeft = 0.0f;
    float _safeZoneRight = 0.0f;
    float _safeZoneTop = 0.0f;
    float _safeZoneBottom = 0.0f;
};

}  // namespace brevok::Gameplays
