// Applies the availability of its currency widgets once, when it starts. Template field
// currencyWidgets: node paths below it of nodes holding a currency widget ("" is its own node).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace Quenby::Currencies {

class UICurrencyAvailabilityController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

protected:
    void Start() override;

private:
    std::vector<std::string> _currencyWidgets;
};

}  // namespace Quenby::Currencies
