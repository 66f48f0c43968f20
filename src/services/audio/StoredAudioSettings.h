// Applies the player's saved music and sound switches when the app starts: music off mutes every
// playlist, sounds off mutes the buses "GameplaySounds" and "UiSounds". The settings screen's
// providers store and apply later changes; this service only restores them. Owned by the container.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "services/audio/AudioWrapper.h"

namespace Dravik::Audio {

class StoredAudioSettings final : public platform::di::IInitializable {
public:
    // The facade comes first so it is registered before Initialize runs.
    using Inject = platform::di::Inject<AudioWrapper&, platform::ISettingsStore&>;
    StoredAudioSettings(AudioWrapper& audioWrapper, platform::ISettingsStore& store);

    void Initialize() override;

    [[nodiscard]] bool IsMusicEnabled() const;
    [[nodiscard]] bool IsSoundEnabled() const;

private:
    platform::ISettingsStore& _store;
};

}  // namespace Dravik::Audio
