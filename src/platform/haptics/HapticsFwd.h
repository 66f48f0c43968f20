/*
 * Declares the haptics names for headers that need no full definitions.
 */
#pragma once
namespace platform {
enum class HapticPreset;
class IHapticsDevice;
class SdlHapticsDevice;
class RecordingHapticsDevice;
}  // namespace platform
