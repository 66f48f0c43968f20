// Binds, eager and in this order, the payer state (under its hooks and itself), the payment analytics and
// the "payer" common parameter, and the product payouts analytics asks for.
#pragma once

#include "monetization/purchases/core/IAPAssetInstaller.h"

namespace Quenby::Purchases::Analytics {

class PurchasesAnalyticsModuleInstaller final : public BaseIAPModuleInstaller {
public:
    void Install(platform::di::Container& container) override;
};

}  // namespace Quenby::Purchases::Analytics
