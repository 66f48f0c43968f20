/*
 * Turns named plays into voices, where voice i drives device channel i. PlaySound picks a clip and
 * claims a voice, Advance starts, fades and frees voices as _time passes, and AdvanceVoices sends
 * changed volumes to the device. Groups, buses, playlists and controllers are stored in vectors,
 * with maps from name to position. The device has one music stream, which _musicOwner assigns to
 * one playlist controller at a time.
 */
#include "platform/audio/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Volume changes up to this size are not sent to the device.
constexpr float VolumeEpsilon = 1e-4f;

// NaN and infinities become 0. std::clamp alone would pass NaN through, and it would then spread
// into every volume it is multiplied with.
float Clamp01(float value) {
    return std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
}

// An absolute file path replaces the folder instead of being appended to it.
std::string JoinPath(const std::string& folder, const std::string& file) {
    return (std::filesystem::path(folder) / file).string();
}

}  // namespace

// Buses are loaded before groups because each group resolves its bus name to an index here. In
// every section the first entry with an id wins and later duplicates are skipped, which keeps each
// map value equal to the position in its vector.
SoundManager::SoundManager(IAudioDevice& device, const AudioConfig& config, const std::string& audioFolder,
                           Clock& clock, std::uint64_t seed)
    : _device(device), _clock(clock), _random(seed), _masterVolume(Clamp01(config.masterVolume)) {
    for (const BusConfig& bus : config.buses) {
        if (_busIndex.emplace(bus.id, static_cast<int>(_buses.size())).second) {
            _buses.push_back(Bus{Clamp01(bus.volume)});
        }
    }
    for (const SoundGroupConfig& group : config.soundGroups) {
        if (!_groupIndex.emplace(group.id, static_cast<int>(_groups.size())).second) {
            continue;
        }
        Group loaded;
        // -1 means no bus, for an empty name and for an unknown one; VolumeOf then leaves the bus
        // out of the product.
        loaded.bus = group.bus.empty() ? -1 : FindIndex(_busIndex, group.bus);
        loaded.volume = Clamp01(group.volume);
        for (const SoundVariationConfig& variation : group.variations) {
            ClipInfo info = _device.LoadSound(JoinPath(audioFolder, variation.clip));
            if (info.id < 0) {
                Log::Warning(
                    "SoundManager", "SoundManager",
                    "sound group '" + group.id + "': clip '" + variation.clip + "' could not be loaded");
                continue;
            }
            loaded.variations.push_back(
                Clip{info.id, info.seconds, Clamp01(variation.volume), variation.name});
        }
        // Kept even when no clip loaded, so PlaySound knows the name and returns an invalid handle
        // without a warning.
        _groups.push_back(std::move(loaded));
        _groupIds.push_back(group.id);
    }
    for (const PlaylistConfig& playlist : config.playlists) {
        if (!_playlistIndex.emplace(playlist.id, static_cast<int>(_playlists.size())).second) {
            continue;
        }
        Playlist loaded;
        for (const std::string& file : playlist.songs) {
            ClipInfo info = _device.LoadMusic(JoinPath(audioFolder, file));
            if (info.id < 0) {
                Log::Warning("SoundManager", "SoundManager",
                             "playlist '" + playlist.id + "': song '" + file + "' could not be loaded");
                continue;
            }
            loaded.songs.push_back(Song{info.id, info.seconds, file});
        }
        _playlists.push_back(std::move(loaded));
        _playlistIds.push_back(playlist.id);
    }
    for (const PlaylistControllerConfig& controller : config.playlistControllers) {
        if (!_controllerIndex.emplace(controller.id, static_cast<int>(_controllers.size())).second) {
            continue;
        }
        _controllers.push_back(
            std::make_unique<PlaylistController>(*this, controller.id, Clamp01(controller.volume)));
        _controllerIds.push_back(controller.id);
    }
    for (const PlaylistControllerConfig& controller : config.playlistControllers) {
        if (controller.autoStart && !controller.playlist.empty()) {
            // The stored pointer stays good because each controller is held by its own unique_ptr.
            _autoStarts.emplace_back(FindPlaylistController(controller.id), controller.playlist);
        }
    }
}

void SoundManager::Tick() {
    Advance(_clock.UnscaledDeltaTime());
}

void SoundManager::Advance(double seconds) {
    // Written as a negation so that NaN counts as 0 too; time never runs backwards.
    if (!(seconds > 0.0)) {
        seconds = 0.0;
    }
    // On the first frame, so the player's saved mute applied at start is in place before a note plays.
    for (auto& [controller, playlist] : _autoStarts) {
        controller->StartPlaylist(playlist);
    }
    // Cleared so the playlists start only once.
    _autoStarts.clear();
    // Time and bus volumes move first, so the voices below are judged and mixed with this frame's
    // values.
    _time += seconds;
    AdvanceBuses(seconds);
    for (int i = 0; i < MaxVoices; ++i) {
        Voice& voice = _voices[i];
        if (voice.state == VoiceState::Free) {
            continue;
        }
        if (voice.state == VoiceState::Waiting) {
            if (_time < voice.startsAt) {
                continue;
            }
            // No continue after the start: a long step can start a voice and also fade or end it
            // in the same call.
            StartVoice(i);
        }
        if (voice.fadeDuration >= 0.0) {
            voice.fadeElapsed += seconds;
            const double t =
                voice.fadeDuration > 0.0 ? std::min(1.0, voice.fadeElapsed / voice.fadeDuration) : 1.0;
            // Linear from fadeFrom down to 0: from 0.8 over 2 s, after 0.5 s t is 0.25 and the
            // fade is 0.6.
            voice.fade = static_cast<float>(voice.fadeFrom * (1.0 - t));
            if (t >= 1.0) {
                FreeVoice(i);
                continue;
            }
        }
        if (_time >= voice.endsAt) {
            FreeVoice(i);
        }
    }
    // Runs after the loop so that one pass sends the results of both bus and voice fades.
    AdvanceVoices();
    for (const auto& controller : _controllers) {
        controller->Advance(seconds);
    }
}

void SoundManager::AdvanceBuses(double seconds) {
    for (Bus& bus : _buses) {
        // A negative duration means no fade is running.
        if (bus.fadeDuration < 0.0) {
            continue;
        }
        bus.fadeElapsed += seconds;
        const double t = bus.fadeDuration > 0.0 ? std::min(1.0, bus.fadeElapsed / bus.fadeDuration) : 1.0;
        // From 1.0 to 0.2 over 2 s, after 0.5 s t is 0.25 and the volume is 0.8.
        bus.volume = static_cast<float>(bus.fadeFrom + (bus.fadeTo - bus.fadeFrom) * t);
        if (t >= 1.0) {
            bus.volume = bus.fadeTo;
            bus.fadeDuration = -1.0;
        }
    }
}

void SoundManager::AdvanceVoices() {
    for (int i = 0; i < MaxVoices; ++i) {
        Voice& voice = _voices[i];
        if (voice.state != VoiceState::Playing) {
            continue;
        }
        const float volume = VolumeOf(voice);
        // Compares with the last value sent, not last frame's, so slow changes add up until they
        // pass the threshold: steps of 0.00004 are sent on the third.
        if (std::fabs(volume - voice.sentVolume) > VolumeEpsilon) {
            voice.sentVolume = volume;
            _device.SetChannelVolume(i, volume);
        }
    }
}

VoiceHandle SoundManager::PlaySound(std::string_view soundGroup, float volumePercentage,
                                    std::optional<float> pitch, float delaySoundTime,
                                    std::string_view variationName,
                                    std::optional<double> timeToSchedulePlay) {
    (void)pitch;
    const int groupIndex = FindIndex(_groupIndex, soundGroup);
    if (groupIndex < 0) {
        WarnUnknown("PlaySound", "sound group", soundGroup);
        return {};
    }
    // The groups do not change after construction, so this reference and the clip pointer below
    // stay valid.
    const Group& group = _groups[groupIndex];
    if (group.variations.empty()) {
        return {};
    }
    const Clip* clip = nullptr;
    if (variationName.empty()) {
        clip = &group.variations[_random.Range(0, static_cast<int>(group.variations.size()))];
    } else {
        for (const Clip& variation : group.variations) {
            if (variation.name == variationName) {
                clip = &variation;
                break;
            }
        }
        if (clip == nullptr) {
            WarnUnknown("PlaySound", "variation", variationName);
            return {};
        }
    }
    // Taken only after every early return, since TakeVoice may cut off a sounding voice.
    const int index = TakeVoice();
    Voice& voice = _voices[index];
    voice.state = VoiceState::Waiting;
    voice.group = groupIndex;
    voice.bus = group.bus;
    voice.sound = clip->sound;
    // Bus, master and fade are left out because they can change while the voice lives; VolumeOf
    // applies them. With 0.5 requested, a variation of 0.8 and a group of 0.5, this is 0.2.
    voice.baseVolume = Clamp01(volumePercentage) * clip->volume * group.volume;
    voice.fade = 1.0f;
    voice.fadeDuration = -1.0;
    // At _time 10, a play scheduled for 12 with a delay of 0.5 starts at 12.5; a 2 s clip then
    // ends at 14.5. A negative delay counts as 0.
    voice.startsAt = timeToSchedulePlay.value_or(_time) + std::max(0.0f, delaySoundTime);
    voice.endsAt = voice.startsAt + clip->seconds;
    voice.sentVolume = -1.0f;
    // A play that is due starts now instead of waiting for the next Advance.
    if (voice.startsAt <= _time) {
        StartVoice(index);
    }
    return VoiceHandle{index, voice.generation};
}

// Returns the first free voice, or frees the one with the smallest startsAt; on a tie the lower
// index goes. Waiting voices compete as well, but a later start makes them later choices.
int SoundManager::TakeVoice() {
    int oldest = 0;
    for (int i = 0; i < MaxVoices; ++i) {
        if (_voices[i].state == VoiceState::Free) {
            return i;
        }
        if (_voices[i].startsAt < _voices[oldest].startsAt) {
            oldest = i;
        }
    }
    FreeVoice(oldest);
    return oldest;
}

void SoundManager::StartVoice(int index) {
    Voice& voice = _voices[index];
    voice.state = VoiceState::Playing;
    // Recorded as sent because StartChannel carries it, so AdvanceVoices does not send it again.
    voice.sentVolume = VolumeOf(voice);
    _device.StartChannel(index, voice.sound, voice.sentVolume);
}

// Every end of a voice goes through here. The raised generation is what invalidates old handles:
// after voice 3 of generation 7 is freed it has generation 8, and handle {3, 7} no longer matches.
void SoundManager::FreeVoice(int index) {
    Voice& voice = _voices[index];
    // A waiting voice has not reached the device, so there is no channel to stop.
    if (voice.state == VoiceState::Playing) {
        _device.StopChannel(index);
    }
    voice.state = VoiceState::Free;
    ++voice.generation;
}

float SoundManager::VolumeOf(const Voice& voice) const {
    float volume = voice.baseVolume * voice.fade * _masterVolume;
    if (voice.bus >= 0) {
        const Bus& bus = _buses[voice.bus];
        volume = bus.muted ? 0.0f : volume * bus.volume;
    }
    return volume;
}

// The one check of a handle: index in range, voice in use, generation equal. A default handle has
// index -1 and fails the first.
SoundManager::Voice* SoundManager::Find(VoiceHandle voice) {
    if (voice.index < 0 || voice.index >= MaxVoices) {
        return nullptr;
    }
    Voice& found = _voices[voice.index];
    return found.state != VoiceState::Free && found.generation == voice.generation ? &found : nullptr;
}

const SoundManager::Voice* SoundManager::Find(VoiceHandle voice) const {
    return const_cast<SoundManager*>(this)->Find(voice);
}

bool SoundManager::IsPlaying(VoiceHandle voice) const {
    return Find(voice) != nullptr;
}

void SoundManager::FadeOutAndStop(VoiceHandle voice, float seconds) {
    Voice* found = Find(voice);
    if (found == nullptr) {
        return;
    }
    if (!(seconds > 0.0f)) {
        FreeVoice(voice.index);
        return;
    }
    // A second fade continues from where the first one got to.
    found->fadeFrom = found->fade;
    // The new fade gets its full length. A voice still waiting can be given a fade too; Advance
    // counts it only once the voice has started.
    found->fadeElapsed = 0.0;
    found->fadeDuration = seconds;
}

void SoundManager::Stop(VoiceHandle voice) {
    if (Find(voice) != nullptr) {
        FreeVoice(voice.index);
    }
}

void SoundManager::StopAllOfGroup(std::string_view soundGroup) {
    const int group = FindIndex(_groupIndex, soundGroup);
    if (group < 0) {
        WarnUnknown("StopAllOfGroup", "sound group", soundGroup);
        return;
    }
    // Waiting voices are cancelled along with the playing ones.
    for (int i = 0; i < MaxVoices; ++i) {
        if (_voices[i].state != VoiceState::Free && _voices[i].group == group) {
            FreeVoice(i);
        }
    }
}

float SoundManager::VoiceVolume(VoiceHandle voice) const {
    const Voice* found = Find(voice);
    return found == nullptr ? 0.0f : VolumeOf(*found);
}

int SoundManager::ActiveVoiceCount() const {
    int count = 0;
    for (const Voice& voice : _voices) {
        count += voice.state != VoiceState::Free ? 1 : 0;
    }
    return count;
}

float SoundManager::BusVolume(std::string_view bus) const {
    const int index = FindIndex(_busIndex, bus);
    return index < 0 ? 0.0f : _buses[index].volume;
}

void SoundManager::SetBusVolume(std::string_view bus, float volume) {
    const int index = FindIndex(_busIndex, bus);
    if (index < 0) {
        WarnUnknown("SetBusVolume", "bus", bus);
        return;
    }
    _buses[index].volume = Clamp01(volume);
    // Without this a running fade would overwrite the new volume on the next Advance.
    _buses[index].fadeDuration = -1.0;
    // Sends the change at once instead of on the next frame.
    AdvanceVoices();
}

void SoundManager::FadeBusVolume(std::string_view bus, float target, float seconds) {
    const int index = FindIndex(_busIndex, bus);
    if (index < 0) {
        WarnUnknown("FadeBusVolume", "bus", bus);
        return;
    }
    if (!(seconds > 0.0f)) {
        SetBusVolume(bus, target);
        return;
    }
    Bus& found = _buses[index];
    // Starts from the current volume, so replacing a running fade causes no jump.
    found.fadeFrom = found.volume;
    found.fadeTo = Clamp01(target);
    found.fadeElapsed = 0.0;
    found.fadeDuration = seconds;
}

void SoundManager::MuteBus(std::string_view bus) {
    const int index = FindIndex(_busIndex, bus);
    if (index < 0) {
        WarnUnknown("MuteBus", "bus", bus);
        return;
    }
    // Only the flag changes. The bus volume is kept and its fades go on while muted, so unmuting
    // returns to whatever level the bus has by then.
    _buses[index].muted = true;
    AdvanceVoices();
}

void SoundManager::UnmuteBus(std::string_view bus) {
    const int index = FindIndex(_busIndex, bus);
    if (index < 0) {
        WarnUnknown("UnmuteBus", "bus", bus);
        return;
    }
    _buses[index].muted = false;
    AdvanceVoices();
}

bool SoundManager::IsBusMuted(std::string_view bus) const {
    const int index = FindIndex(_busIndex, bus);
    return index >= 0 && _buses[index].muted;
}

void SoundManager::SetMasterVolume(float volume) {
    _masterVolume = Clamp01(volume);
    AdvanceVoices();
}

PlaylistController* SoundManager::FindPlaylistController(std::string_view id) {
    const int index = FindIndex(_controllerIndex, id);
    return index < 0 ? nullptr : _controllers[index].get();
}

void SoundManager::SetAllPlaylistsMuted(bool muted) {
    _allPlaylistsMuted = muted;
    // Only the controller that owns the music stream has a volume to push.
    if (_musicOwner != nullptr) {
        _musicOwner->PushVolume();
    }
}

// The maps' std::less<> lets a string_view be looked up without building a std::string.
int SoundManager::FindIndex(const std::map<std::string, int, std::less<>>& ids, std::string_view id) const {
    const auto found = ids.find(id);
    return found == ids.end() ? -1 : found->second;
}

const SoundManager::Playlist* SoundManager::FindPlaylist(std::string_view id) const {
    const int index = FindIndex(_playlistIndex, id);
    return index < 0 ? nullptr : &_playlists[index];
}

// Makes the controller the owner of the music stream. A different previous owner is reset to no
// song, position 0 and not paused; the device is not called here. Taking it again as the current
// owner resets nothing.
void SoundManager::TakeMusic(PlaylistController& controller) {
    if (_musicOwner != nullptr && _musicOwner != &controller) {
        PlaylistController* previous = _musicOwner;
        _musicOwner = nullptr;
        previous->_song = -1;
        previous->_position = 0.0;
        previous->_paused = false;
    }
    _musicOwner = &controller;
}

void SoundManager::WarnUnknown(std::string_view method, std::string_view what, std::string_view id) const {
    Log::Warning("SoundManager", method,
                 std::string("unknown ") + std::string(what) + " '" + std::string(id) + "'");
}

}  // namespace platform
