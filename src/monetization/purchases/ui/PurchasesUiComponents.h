// The purchases' widgets for the templates: the quantity payout line.
#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Quenby::Purchases::UI {

void RegisterPurchasesUiComponents(platform::ComponentRegistry& registry);

}  // namespace Quenby::Purchases::UI
