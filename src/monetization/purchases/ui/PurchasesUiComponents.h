// The purchases' widgets for the templates: product widgets with their buy buttons, the info and
// discount parts, the payouts widget and its payout lines.
#pragma once

namespace platform {
class ComponentRegistry;
}

namespace Quenby::Purchases::UI {

void RegisterPurchasesUiComponents(platform::ComponentRegistry& registry);

}  // namespace Quenby::Purchases::UI
