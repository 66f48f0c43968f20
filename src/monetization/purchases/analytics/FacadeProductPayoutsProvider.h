// What analytics asks about a product's contents, answered by the purchases facade.
#pragma once

#include "platform/di/Inject.h"
#include "services/analytics/events/IProductPayoutsProvider.h"

namespace Quenby::Purchases {
// Declared only, since this header just holds a reference; the source file includes the full
// interface.
class IPurchasesFacade;
}

namespace Quenby::Purchases::Analytics {

// Adapter between two interfaces: analytics sees its own payouts provider, and the facade answers
// behind it, so neither has to know the other.
class FacadeProductPayoutsProvider final : public Dravik::Analytics::IProductPayoutsProvider {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Analytics::IProductPayoutsProvider>;
    using Inject = platform::di::Inject<IPurchasesFacade&>;
    explicit FacadeProductPayoutsProvider(IPurchasesFacade& purchases) : _purchases(purchases) {}

    bool TryGetProductPayouts(std::string_view productId,
                              std::vector<Dravik::Analytics::ProductPayoutData>& payouts) const override;

private:
    // Not owned: the facade must outlive this provider.
    IPurchasesFacade& _purchases;
};

}  // namespace Quenby::Purchases::Analytics
