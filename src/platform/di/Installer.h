// An installer: the one place that says how a feature is bound. Installers
// run once, when their container is built, in the order their root lists
// them; afterwards they hold nothing.
#pragma once

namespace platform::di {

class Container;

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace platform::di
