// A module of the remote-configuration installer: binds one piece (saved copies, a provider, a report)
// after the storages exist. Runs once, in the order the installer lists it.
#pragma once

namespace platform::di {
class Container;
}

namespace Quenby::RemoteConfigs {

class BaseRemoteConfigsModuleInstaller {
public:
    virtual ~BaseRemoteConfigsModuleInstaller() = default;
    virtual void Install(platform::di::Container& container) = 0;
};

}  // namespace Quenby::RemoteConfigs
