/*
 * Builds the developer panel's module list, loading the one config it needs on the way. Each call
 * creates new installers and reads the asset again, and nothing is cached between calls.
 */
#include "composition/devtools/DevToolModules.h"

#include "app/devtools/DebugLogsConfig.h"
#include "app/devtools/DebugLogsDevToolModuleInstaller.h"
#include "app/devtools/DevToolModuleInstallers.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<platform::BaseDevToolModuleInstaller>> MakeDevToolModules(
    platform::Assets& assets) {
    // Starts from the default values, which remain in force when the asset cannot be loaded; a
    // missing config is logged and costs no module.
    app::DebugLogsConfig debugLogs;
    if (auto record = assets.Load(app::DebugLogsConfig::Key)) {
        debugLogs = app::DebugLogsConfig::Load(record->Json(), app::DebugLogsConfig::Key);
    } else {
        platform::Log::Error("DevToolModules", "MakeDevToolModules",
                             std::string(app::DebugLogsConfig::Key) + " is missing; every log level is Log");
    }
    // The position in this list is the order in which the panel runs the modules, so insert a new
    // one where it should run.
    return {std::make_shared<app::AppDataDevToolModuleInstaller>(),
            std::make_shared<app::AppScenesDevToolModuleInstaller>(),
            std::make_shared<app::FpsControllerDevToolModuleInstaller>(),
            std::make_shared<app::PerformanceMonitorDevToolModuleInstaller>(),
            std::make_shared<app::OverlayConsoleDevToolModuleInstaller>(),
            std::make_shared<app::TimeScaleControllerDevToolModuleInstaller>(),
            std::make_shared<app::LogConsoleDevToolModuleInstaller>(),
            std::make_shared<app::DebugLogsDevToolModuleInstaller>(debugLogs)};
}

}  // namespace project
