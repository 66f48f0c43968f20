// What the purchase flow reads of a product widget: which catalogue product it sells, and the
// category text its template gives it.
#pragma once

#include <string>

namespace Quenby::Purchases::UI {

class IIAPItem {
public:
    virtual ~IIAPItem() = default;
    // The catalogue product id; empty until a template or the screen sets it.
    [[nodiscard]] virtual const std::string& ProductId() const = 0;
    // A free category text set in the template ("hard", "starter", ...).
    [[nodiscard]] virtual const std::string& ProductType() const = 0;
};

}  // namespace Quenby::Purchases::UI
