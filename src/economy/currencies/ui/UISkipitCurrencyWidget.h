// Available while the skip currency is in play, which is exactly while rewarded ads are enabled.
#pragma once

#include "economy/currencies/ui/BaseUICurrencyWidget.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::Menu {
class SkipitProvider;
}

namespace Quenby::Currencies {

class UISkipitCurrencyWidget final : public BaseUICurrencyWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(brevok::Menu::SkipitProvider& skipitProvider) { _skipitProvider = &skipitProvider; }
    [[nodiscard]] bool IsAvailable() const override;

private:
    brevok::Menu::SkipitProvider* _skipitProvider = nullptr;
};

}  // namespace Quenby::Currencies
