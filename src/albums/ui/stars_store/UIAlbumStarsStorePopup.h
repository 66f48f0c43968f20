// The stars store ("UIAlbumStarsStorePopup"): the stars held, the duplicates information of the
// current album and the safes, bought through AlbumsStarsStoreRewardsManager::TryBuy (spend and grant
// in one commit) and previewed through the rewards tooltip. Show sets everything up and shows the
// popup; nobody waits for it. Template fields: "amountCounter", "duplicateInfo", "itemsWidget".
#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums {
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsStarsStoreRewardsManager;
class AlbumsStarsStoreRewardsPreviewManager;
class AlbumStarsCurrencyProvider;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIAlbumStarsAmountCounter;
class UIAlbumStarsStoreDuplicateInfo;
class UIAlbumStarsStoreItemsWidget;
class UIBuySafeStoreItem;

class UIAlbumStarsStorePopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIAlbumStarsStorePopup";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumsCurrentRuntimeDataController& runtimeDataController,
                   AlbumsConfigProvider& configProvider, AlbumStarsCurrencyProvider& starsCurrencyProvider,
                   AlbumsStarsStoreRewardsManager& rewardsManager,
                   AlbumsStarsStoreRewardsPreviewManager& rewardsPreviewManager);

    void Show();

    [[nodiscard]] UIAlbumStarsStoreItemsWidget* ItemsWidget() const { return _itemsWidget.Get(); }
    [[nodiscard]] UIAlbumStarsStoreDuplicateInfo* DuplicateInfo() const { return _duplicateInfo.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBuyClicked(UIBuySafeStoreItem& item);
    void OnShowRewardsClicked(UIBuySafeStoreItem& item);
    void Subscribe();
    void Unsubscribe();

    platform::Ref<platform::Popup> _popup;
    platform::Ref<UIAlbumStarsAmountCounter> _amountCounter;
    platform::Ref<UIAlbumStarsStoreDuplicateInfo> _duplicateInfo;
    platform::Ref<UIAlbumStarsStoreItemsWidget> _itemsWidget;
    AlbumsCurrentRuntimeDataController* _runtimeDataController = nullptr;
    AlbumsConfigProvider* _configProvider = nullptr;
    AlbumStarsCurrencyProvider* _starsCurrencyProvider = nullptr;
    AlbumsStarsStoreRewardsManager* _rewardsManager = nullptr;
    AlbumsStarsStoreRewardsPreviewManager* _rewardsPreviewManager = nullptr;
    platform::SubscriptionId _buyClicked = 0;
    platform::SubscriptionId _showRewardsClicked = 0;
    bool _subscribed = false;
};

}  // namespace brevok::App::Albums::UI
