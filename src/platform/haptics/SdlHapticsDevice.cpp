/*
 * Drives one SDL haptic device along two paths, simple rumble and a constant effect. The
 * constructor finds out which of them the device supports, and the two flags it sets gate the
 * later calls; both stay false when opening fails. Presets and the plain vibration use rumble,
 * while a constant vibration prefers the effect and falls back to rumble. The uploaded effect is
 * remembered by its id so it can be replaced or stopped.
 */
#include "platform/haptics/SdlHapticsDevice.h"

#include <algorithm>

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Strength runs from 0 to 1, the range SDL's rumble call takes.
struct Rumble {
    float strength;
    Uint32 milliseconds;
};

// Rumble motors have no waveforms, so each preset is a strength and a length that feel apart.
Rumble RumbleFor(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection:
            return {0.2f, 15};
        case HapticPreset::Success:
            return {0.5f, 60};
        case HapticPreset::Warning:
            return {0.7f, 80};
        case HapticPreset::Failure:
            return {0.9f, 120};
        case HapticPreset::LightImpact:
            return {0.3f, 20};
        case HapticPreset::MediumImpact:
            return {0.5f, 30};
        case HapticPreset::HeavyImpact:
            return {0.8f, 40};
        case HapticPreset::RigidImpact:
            return {1.0f, 15};
        case HapticPreset::SoftImpact:
            return {0.4f, 40};
    }
    return {0.0f, 0};
}

SDL_Haptic* AsHaptic(void* haptic) {
    return static_cast<SDL_Haptic*>(haptic);
}

}  // namespace

SdlHapticsDevice::SdlHapticsDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info("SdlHapticsDevice", "SdlHapticsDevice",
                  std::string("no haptic subsystem: ") + SDL_GetError());
        return;
    }
    // Set before the early returns below, so the destructor balances the init even when no device
    // was opened.
    _subsystemStarted = true;
    if (SDL_NumHaptics() <= 0) {
        Log::Info("SdlHapticsDevice", "SdlHapticsDevice", "no haptic device; patterns off");
        return;
    }
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (haptic == nullptr) {
        Log::Warning("SdlHapticsDevice", "SdlHapticsDevice", std::string("cannot open: ") + SDL_GetError());
        return;
    }
    _haptic = haptic;
    // Rumble must be initialised before it can play, and the init is tried only on a device that
    // supports it.
    _hasRumble = SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0;
    _hasConstant = (SDL_HapticQuery(haptic) & SDL_HAPTIC_CONSTANT) != 0;
}

SdlHapticsDevice::~SdlHapticsDevice() {
    // The device is closed before the subsystem it belongs to is shut down.
    if (_haptic != nullptr) {
        SDL_HapticClose(AsHaptic(_haptic));
    }
    if (_subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

bool SdlHapticsDevice::CanPlayPatterns() const {
    return _hasRumble || _hasConstant;
}

void SdlHapticsDevice::PlayPreset(HapticPreset preset) {
    if (!_hasRumble) {
        return;
    }
    const Rumble rumble = RumbleFor(preset);
    SDL_HapticRumblePlay(AsHaptic(_haptic), rumble.strength, rumble.milliseconds);
}

void SdlHapticsDevice::PlayConstant(float amplitude, float frequency, float duration) {
    (void)frequency;  // neither rumble nor SDL's constant effect has a frequency
    // Written as a negated comparison so that a NaN duration is turned away too. Passing this test
    // also means the handle is set, since the flags are filled in only after a successful open.
    if (!CanPlayPatterns() || !(duration > 0.0f)) {
        return;
    }
    // The cap comes before the conversion, so a huge duration cannot overflow the integer: 0.25 s
    // gives 250, and 90 s gives 60000.
    const Uint32 milliseconds = static_cast<Uint32>(std::min(duration, 60.0f) * 1000.0f);
    const float level = std::clamp(amplitude, 0.0f, 1.0f);
    if (!_hasConstant) {
        SDL_HapticRumblePlay(AsHaptic(_haptic), level, milliseconds);
        return;
    }
    SDL_HapticEffect effect{};
    effect.type = SDL_HAPTIC_CONSTANT;
    effect.constant.direction.type = SDL_HAPTIC_CARTESIAN;
    effect.constant.length = milliseconds;
    // Scales to the positive range of a signed 16-bit value: 1.0 gives 32767, 0.5 gives 16383.
    effect.constant.level = static_cast<Sint16>(level * 32767.0f);
    // Destroying the previous effect stops it and frees its place on the device; otherwise each
    // call would use up another one.
    if (_constantEffect >= 0) {
        SDL_HapticDestroyEffect(AsHaptic(_haptic), _constantEffect);
    }
    _constantEffect = SDL_HapticNewEffect(AsHaptic(_haptic), &effect);
    // A failed upload returns a negative id, which is kept, so Stop and the next call skip it.
    if (_constantEffect >= 0) {
        SDL_HapticRunEffect(AsHaptic(_haptic), _constantEffect, 1);
    }
}

void SdlHapticsDevice::Stop() {
    if (_haptic == nullptr) {
        return;
    }
    // Rumble and the constant effect can run at the same time, so both are stopped. The effect
    // stays uploaded until the next constant vibration replaces it.
    if (_hasRumble) {
        SDL_HapticRumbleStop(AsHaptic(_haptic));
    }
    if (_constantEffect >= 0) {
        SDL_HapticStopEffect(AsHaptic(_haptic), _constantEffect);
    }
}

void SdlHapticsDevice::VibrateOnce() {
    if (_hasRumble) {
        SDL_HapticRumblePlay(AsHaptic(_haptic), 0.6f, 200);
    }
}

}  // namespace platform
