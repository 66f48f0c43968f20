/*
 * Maps presets to fixed names; the views point at string literals, so they stay valid for the
 * whole run.
 */
#include "platform/haptics/IHapticsDevice.h"

namespace platform {

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return "selection";
        case HapticPreset::Success:
            return "success";
        case HapticPreset::Warning:
            return "warning";
        case HapticPreset::Failure:
            return "failure";
        case HapticPreset::LightImpact:
            return "light impact";
        case HapticPreset::MediumImpact:
            return "medium impact";
        case HapticPreset::HeavyImpact:
            return "heavy impact";
        case HapticPreset::RigidImpact:
            return "rigid impact";
        case HapticPreset::SoftImpact:
            return "soft impact";
    }
    // Reached only by a value outside the enum, such as a cast number. Without a default label,
    // compilers can warn about a preset that has no case.
    return "unknown";
}

}  // namespace platform
