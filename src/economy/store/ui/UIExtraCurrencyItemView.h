// An extra item view whose reward is a currency: while the group has an item left, "amountText"
// shows the current reward's amount with grouped thousands ("1,500"). Fields: the extra item
// view's and "amountText". Main thread only.
#pragma once

#include "economy/store/ui/UIExtraItemView.h"

namespace platform {
class Text;
}

namespace brevok::Store {

class UIExtraCurrencyItemView final : public UIExtraItemView {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

protected:
    void OnAvailabilityUpdated(bool available) override;

private:
    platform::Ref<platform::Text> _amountText;
};

}  // namespace brevok::Store
