// The developer panel's utility modules in the order the panel runs them: app data, app scenes,
// frame-rate control, performance monitor, overlay console, time-scale control, log console (all
// binding nothing) and the log level, whose config comes from assets/configs/debug_logs.json (every
// level Log when it is missing). The runner asks for them only when it binds the panel.
#pragma once

#include <memory>
#include <vector>

#include "platform/devpanel/BaseDevToolModuleInstaller.h"

namespace platform {
class Assets;
}

namespace project {

[[nodiscard]] std::vector<std::shared_ptr<platform::BaseDevToolModuleInstaller>> MakeDevToolModules(
    platform::Assets& assets);

}  // namespace project
