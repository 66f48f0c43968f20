// The purchases library's installers. IAPAssetInstaller binds the facade (eager, under the Store's seam,
// the start-up step "iap" and itself), the emulation wrapper, the reward bookkeeping with its saved
// stores and the ledger, the purchase registry, then runs its modules in order: the store wrapper, the
// catalog, the analytics.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "monetization/purchases/core/PurchasesConfig.h"
#include "platform/di/Installer.h"

namespace Quenby::Purchases {

class BaseIAPModuleInstaller {
public:
    virtual ~BaseIAPModuleInstaller() = default;
    virtual void Install(platform::di::Container& container) = 0;
};

class IAPAssetInstaller final : public platform::di::IInstaller {
public:
    IAPAssetInstaller(PurchasesConfig config,
                      std::vector<std::shared_ptr<BaseIAPModuleInstaller>> moduleInstallers)
        : _config(std::move(config)), _moduleInstallers(std::move(moduleInstallers)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    PurchasesConfig _config;
    std::vector<std::shared_ptr<BaseIAPModuleInstaller>> _moduleInstallers;
};

// Binds the catalog config and ProductsCatalogProvider (under the store's catalog seam and itself).
class ProductsCatalogModuleInstaller final : public BaseIAPModuleInstaller {
public:
    explicit ProductsCatalogModuleInstaller(std::string catalogPath) : _catalogPath(std::move(catalogPath)) {}
    void Install(platform::di::Container& container) override;

private:
    std::string _catalogPath;
};

}  // namespace Quenby::Purchases
