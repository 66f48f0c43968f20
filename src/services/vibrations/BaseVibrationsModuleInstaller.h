// A module of the vibrations installer: binds a back end or an addition to the vibration service.
// Runs once, in the order the installer lists it.
#pragma once

namespace platform::di {
class Container;
}

namespace Dravik::Vibrations {

class BaseVibrationsModuleInstaller {
public:
    virtual ~BaseVibrationsModuleInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

}  // namespace Dravik::Vibrations
