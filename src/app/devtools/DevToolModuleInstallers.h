// The developer panel's utility modules that bind nothing: app data, app scenes, frame-rate
// control, the performance monitor, the overlay console, time-scale control and the log console.
// Each keeps its module's place in the panel's list; none has a tool behind it yet.
#pragma once

#include "platform/devpanel/BaseDevToolModuleInstaller.h"

namespace app {

class AppDataDevToolModuleInstaller final : public platform::BaseDevToolModuleInstaller {
public:
    void Install(platform::di::Container&) override {}
};

class AppScenesDevToolModuleInstaller final : public platform::BaseDevToolModuleInstaller {
public:
    void Install(platform::di::Container&) override {}
};

class FpsControllerDevToolModuleInstaller final : public platform::BaseDevToolModuleInstaller {
public:
    void Install(platform::di::Container&) override {}
};

class PerformanceMonitorDevToolModuleInstaller final : public platform::BaseDevToolModuleInstaller {
public:
    void Install(platform::di::Container&) override {}
};

class OverlayConsoleDevToolModuleInstaller final : public platform::BaseDevToolModuleInstaller {
public:
    void Install(platform::di::Container&) override {}
};

class TimeScaleControllerDevToolModuleInstaller final : public platform::BaseDevToolModuleInstaller {
public:
    void Install(platform::di::Container&) override {}
};

class LogConsoleDevToolModuleInstaller final : public platform::BaseDevToolModuleInstaller {
public:
    void Install(platform::di::Container&) override {}
};

}  // namespace app
