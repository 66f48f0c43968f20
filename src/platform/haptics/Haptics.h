// Haptics: short preset patterns, a constant vibration with amplitude, frequency and duration, a
// stop, a capability report and the device's plain vibration.
//
// IHapticsDevice is what the game's vibration wrapper drives. SdlHapticsDevice sits on SDL's haptic
// API and opens the first haptic device it finds (a rumble game controller on a desktop); without
// one it reports no patterns and its plain vibration does nothing. RecordingHapticsDevice keeps what
// was asked of it, for headless runs and tests, and reports patterns as its owner sets.
//
// The project container owns the device (the game binds it); references stay valid for its life.
// Main thread only.
#pragma once

#include "platform/haptics/IHapticsDevice.h"
#include "platform/haptics/RecordingHapticsDevice.h"
#include "platform/haptics/SdlHapticsDevice.h"
