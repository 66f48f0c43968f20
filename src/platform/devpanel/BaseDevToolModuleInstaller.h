// BaseDevToolModuleInstaller: a utility module of the developer panel (a
// console, a monitor, the log level) that binds itself when the panel is
// installed. DevToolAssetInstaller runs the module installers it was given,
// in order, only when it binds the panel.
#pragma once

namespace platform {
namespace di {
class Container;
}

class BaseDevToolModuleInstaller {
public:
    virtual ~BaseDevToolModuleInstaller() = default;
    virtual void Install(di::Container& container) = 0;
};

}  // namespace platform
