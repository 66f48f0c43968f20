/*
 * Lets headers name the audio types without including their definitions.
 */
#pragma once
namespace platform {
struct AudioConfig;
struct ClipInfo;
class IAudioDevice;
class PlaylistController;
class SdlMixerAudioDevice;
class SilentAudioDevice;
class SoundManager;
struct VoiceHandle;
}  // namespace platform
