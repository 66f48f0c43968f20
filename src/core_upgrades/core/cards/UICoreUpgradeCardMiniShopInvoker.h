// Opens the mini shop for soft currency when its state presenter is clicked, only while the card's
// data allows the mini shop and an installed popup serves "Soft"; the popup is not awaited. Field:
// "statePresenter".
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace brevok::MiniShop {
class IMiniShopPopupController;
}

namespace brevok::CoreUpgrades {

class UICoreUpgradeCardStatePresenter;

class UICoreUpgradeCardMiniShopInvoker final : public platform::Component {
public:
    static constexpr const char* CURRENCY_ID = "Soft";

    void Construct(MiniShop::IMiniShopPopupController& miniShopPopupController) {
        _miniShopPopupController = &miniShopPopupController;
    }

    void OnClicked();

    platform::Ref<UICoreUpgradeCardStatePresenter> _statePresenter;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    MiniShop::IMiniShopPopupController* _miniShopPopupController = nullptr;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::CoreUpgrades
