// The ads library's installers. AdsAssetInstaller binds the facade (eager, with its interfaces: the
// start-up step "ads" and the no-ads status), the additional networks' controller, the library
// config with its developer switches, then runs its modules in order. A module binds one part: the
// no-ads flag, the adapter with its SDK, a network, the analytics or the developer tools.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"

namespace Dravik::Ads {

class BaseAdsModuleInstaller {
public:
    virtual ~BaseAdsModuleInstaller() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

class AdsAssetInstaller final : public platform::di::IInstaller {
public:
    explicit AdsAssetInstaller(std::vector<std::shared_ptr<BaseAdsModuleInstaller>> modulesInstallers)
        : _modulesInstallers(std::move(modulesInstallers)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::vector<std::shared_ptr<BaseAdsModuleInstaller>> _modulesInstallers;
};

namespace NoAds {
// Binds NoAdsController.
class NoAdsModuleInstaller final : public BaseAdsModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};
}  // namespace NoAds

// Binds nothing.
class EmptyAdsModuleInstaller final : public BaseAdsModuleInstaller {
public:
    void InstallBindings(platform::di::Container&) override {}
};

// The adapter of a build without an ad SDK.
class EmptyAdsAdapterModuleInstaller final : public BaseAdsModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace Dravik::Ads
