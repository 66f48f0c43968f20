// An extra-reward source: the store's free-or-ad extra item of one group (the entry's data, which is
// also the currency it pays), claimed right in the popup through "extraItemView" with the entry's
// source id as the claim's placement. The view listens from setup until this source is disabled.
// Main thread only.
#pragma once

#include "economy/minishop/ui/UIBaseMiniShopSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Ref.h"

namespace brevok::Store {
class UIExtraItemView;
}

namespace brevok::MiniShop {

class UIMiniShopExtraRewardSource final : public UIBaseMiniShopSource {
public:
    static void Register(platform::ComponentRegistry& registry);

    void OnSetup(const MiniShopSourceData& data) override;

protected:
    void OnDisable() override;

private:
    platform::Ref<Store::UIExtraItemView> _extraItemView;
    bool _isShown = false;
};

}  // namespace brevok::MiniShop
