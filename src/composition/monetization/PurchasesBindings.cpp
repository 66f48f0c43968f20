/*
 * Reads the shipped purchase settings, builds the list of modules from them and hands both to the
 * library's installer, which binds them in the container.
 */
#include "composition/monetization/PurchasesBindings.h"

#include <memory>
#include <vector>

#include "monetization/purchases/analytics/PurchasesAnalyticsModuleInstaller.h"
#include "monetization/purchases/core/IAPAssetInstaller.h"
#include "monetization/purchases/core/PurchasesConfig.h"
#include "monetization/purchases/store/StorePurchasesModuleInstaller.h"
#include "platform/sdk/BillingSdk.h"

namespace project {

void InstallPurchasesBindings(platform::di::Container& container, const std::filesystem::path& assetsRoot) {
    namespace Purchases = Quenby::Purchases;
    // Has to come before the module list, because the catalog's file name is taken from it and
    // joined to assetsRoot.
    const Purchases::PurchasesConfig config = Purchases::PurchasesConfig::LoadShipped(assetsRoot.string());
    // The "confirm purchase" sheet shows in headless runs too, so input scripts can answer it by name.
    std::vector<std::shared_ptr<Purchases::BaseIAPModuleInstaller>> modules{
        std::make_shared<Purchases::Wrappers::StorePurchasesModuleInstaller>(platform::BillingSdk::Options{}, true),
        std::make_shared<Purchases::ProductsCatalogModuleInstaller>((assetsRoot / config.catalog).string()),
        std::make_shared<Purchases::Analytics::PurchasesAnalyticsModuleInstaller>()};
    // The list is moved into the installer and must not be used afterwards; the modules themselves
    // are held by shared pointers.
    Purchases::IAPAssetInstaller(config, std::move(modules)).InstallBindings(container);
}

}  // namespace project
