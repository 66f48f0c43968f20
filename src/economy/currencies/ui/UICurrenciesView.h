// The top bar of currency counters: finds each counter under it and routes a "+" click to the
// currency's shop. Field "linkToStore" (the "+" buttons are shown only with it, and only once the
// store is unlocked; looked at when the bar is injected and each time it is enabled),
// "preferMinistore".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Quenby::Currencies {

class CurrencyButtonClickService;
class UICurrencyView;

class UICurrenciesView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(CurrencyButtonClickService& clicks);

    // The counter of that currency; a warning and null when the bar has none.
    [[nodiscard]] UICurrencyView* GetCurrencyView(std::string_view currencyId) const;

protected:
    void OnEnable() override { UpdatePlusButtons(); }
    void OnDestroy() override;

private:
    void UpdatePlusButtons();

    bool _linkToStore = false;
    bool _preferMinistore = false;
    CurrencyButtonClickService* _clicks = nullptr;
    std::vector<platform::Ref<UICurrencyView>> _currencyViews;
    std::vector<platform::SubscriptionId> _subscriptions;
};

}  // namespace Quenby::Currencies
