// Names the game's code uses for its sound content and the player's sound choices.
#pragma once

namespace Dravik::Audio {

struct SoundsKeys {
    static constexpr const char* GAMEPLAY_SOUNDS = "GameplaySounds";
    static constexpr const char* UI_SOUNDS = "UiSounds";
    static constexpr const char* MAIN_PLAYLIST = "Main";
    static constexpr const char* CLICK = "click";
};

struct PrefsKeys {
    // Bools kept as the ints 0 and 1; a missing key reads as on.
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* SOUND_VOLUME = "SoundVolume";
};

}  // namespace Dravik::Audio
