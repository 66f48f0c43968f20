// A module of the audio installer: binds the facade's backend and what it needs. Runs once, in
// the order the installer lists it.
#pragma once

namespace platform::di {
class Container;
}

namespace Dravik::Audio {

class BaseAudioModuleInstaller {
public:
    virtual ~BaseAudioModuleInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

}  // namespace Dravik::Audio
