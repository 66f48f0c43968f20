// Binds the billing SDK stand-in (unless one is bound already; tests bind their own) and the store
// wrapper, eager, under the main wrapper contract and itself. withOverlay: purchases show the
// "confirm purchase" sheet (the window, and headless runs that tap it); without it they answer as
// the SDK options say.
#pragma once

#include "monetization/purchases/core/IAPAssetInstaller.h"
#include "platform/sdk/BillingSdk.h"

namespace Quenby::Purchases::Wrappers {

class StorePurchasesModuleInstaller final : public BaseIAPModuleInstaller {
public:
    StorePurchasesModuleInstaller(platform::BillingSdk::Options sdkOptions, bool withOverlay)
        : _sdkOptions(std::move(sdkOptions)), _withOverlay(withOverlay) {}
    void Install(platform::di::Container& container) override;

private:
    platform::BillingSdk::Options _sdkOptions;
    bool _withOverlay;
};

}  // namespace Quenby::Purchases::Wrappers
