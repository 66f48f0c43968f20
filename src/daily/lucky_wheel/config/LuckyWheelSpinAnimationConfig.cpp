/*
 * Reads the spin animation settings from JSON over a default-constructed config. Single values go
 * through the record reader, and two-number ranges go through ReadPair, which accepts a range
 * whole or leaves its default.
 */
#include "daily/lucky_wheel/config/LuckyWheelSpinAnimationConfig.h"

#include "platform/store/JsonRecordReader.h"

namespace brevok::App::LuckyWheel {

namespace {

// Either both numbers are replaced or neither is. For "full_rotations_range", [5, 8] gives 5 and
// 8, while [5] logs a warning and keeps 4 and 6.
template <class T>
void ReadPair(platform::JsonRecordReader& reader, const char* key, std::pair<T, T>& out) {
    const nlohmann::json& value = reader.Child(key);
    // A null value counts as not set, so the default stays without a warning.
    if (value.is_null()) {
        return;
    }
    // The array and size tests come first, so the elements are indexed only when both exist.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        reader.Warn(std::string("'") + key + "' is not [min, max]; default kept");
        return;
    }
    // Converts to the field's type: an int range drops fractions, so 4.9 becomes 4.
    out = {value[0].get<T>(), value[1].get<T>()};
}

}  // namespace

LuckyWheelSpinAnimationConfig LuckyWheelSpinAnimationConfig::Load(const nlohmann::json& json,
                                                                  const std::string& source) {
    LuckyWheelSpinAnimationConfig config;
    platform::JsonRecordReader reader(json, source, "LuckyWheelSpinAnimationConfig");
    ReadPair(reader, "full_rotations_range", config._fullRotationsRange);
    reader.Read("full_rotation_duration", config._fullRotationDuration);
    reader.Read("return_rotation_duration", config._returnRotationDuration);
    ReadPair(reader, "sector_overshoot_factor", config._sectorOvershootFactor);
    reader.Read("delay_after_spin_animation_completed", config._delayAfterSpinAnimationCompleted);
    reader.Read("delay_before_open_rewards_popup", config._delayBeforeOpenRewardsPopup);
    reader.Read("animation_speedup_time_scale", config._animationSpeedupTimeScale);
    reader.Read("lights_animation_duration", config._lightsAnimationDuration);
    reader.Read("next_light_start_factor", config._nextLightStartFactor);
    reader.Read("light_max_scale", config._lightMaxScale);
    ReadPair(reader, "arrow_amplitude_range", config._arrowAmplitudeRange);
    reader.Read("arrow_out_duration", config._arrowOutDuration);
    reader.Read("arrow_back_duration", config._arrowBackDuration);
    reader.Read("arrow_max_deflection", config._arrowMaxDeflection);
    return config;
}

}  // namespace brevok::App::LuckyWheel
