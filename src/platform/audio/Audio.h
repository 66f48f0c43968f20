// Audio: what the game hears. The SoundManager plays named sound groups (one variation at random
// per play) on buses with volume, fades and mute under a master volume, hands out voice handles
// that fade out, and runs playlist controllers that stream songs. The content is data
// (AudioConfig, assets/audio/sounds.json). An IAudioDevice makes it heard: SdlMixerAudioDevice in
// the window, SilentAudioDevice in headless runs and tests, which keeps what would have played.
//
// The manager advances by real time in its Tick (the project container's tick hook), so headless
// runs with --dt and tests with a manual clock see the same timeline as the window. The device must
// outlive the manager; controllers and handles live as long as the manager. Main thread only.
#pragma once

#include "platform/audio/AudioConfig.h"
#include "platform/audio/IAudioDevice.h"
#include "platform/audio/PlaylistController.h"
#include "platform/audio/SdlMixerAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/audio/SoundManager.h"
