// The issue catchers' installers: the system (eager, to its interfaces and itself) and the module
// installers that each add one handler, run in list order. The developer-panel and iOS-log modules
// bind nothing on this platform.
#pragma once

#include <vector>

#include "platform/di/Installer.h"

namespace Dravik::AppInfo {

class BaseIssuesCatchersModuleInstaller : public platform::di::IInstaller {};

class IssuesCatchersAssetInstaller final : public platform::di::IInstaller {
public:
    // The module installers must outlive InstallBindings only.
    explicit IssuesCatchersAssetInstaller(std::vector<BaseIssuesCatchersModuleInstaller*> modulesInstallers)
        : _modulesInstallers(std::move(modulesInstallers)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<BaseIssuesCatchersModuleInstaller*> _modulesInstallers;
};

class AnalyticsIssuesCatherModuleInstaller final : public BaseIssuesCatchersModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class CloudIssuesCatherModuleInstaller final : public BaseIssuesCatchersModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

class IssuesCatcherDevToolModuleInstaller final : public BaseIssuesCatchersModuleInstaller {
public:
    void InstallBindings(platform::di::Container&) override {}
};

class iOSLogsIssuesCatcherModuleInstaller final : public BaseIssuesCatchersModuleInstaller {
public:
    void InstallBindings(platform::di::Container&) override {}
};

}  // namespace Dravik::AppInfo
