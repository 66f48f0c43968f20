/*
 * Wires the album widgets into the program in two separate passes, neither of which keeps any
 * state here. InstallBindings tells the container how to build the shared services, while
 * RegisterComponents hands the component registry and the injectors to each widget class, which
 * then registers its own name and template fields. A new album widget component that follows this
 * pattern needs its own line in the second pass.
 */
#include "albums/ui/widgets/AlbumsWidgetsInstaller.h"

#include "albums/core/analytics/AlbumActionAnalytics.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/currency/AlbumStarsCurrencyProvider.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/ui/anim/UIAlbumParticleEffect.h"
#include "albums/ui/collect/StickerPackCollectController.h"
#include "albums/ui/collect/UIOpenStickerPacksButton.h"
#include "albums/ui/collect/UIStickerPackCollectPopup.h"
#include "albums/ui/stars_store/AlbumsStarsStoreRewardsManager.h"
#include "albums/ui/stars_store/AlbumsStarsStoreRewardsPreviewManager.h"
#include "albums/ui/stars_store/UIAlbumStarsAmountCounter.h"
#include "albums/ui/stars_store/UIAlbumStarsStoreDuplicateInfo.h"
#include "albums/ui/stars_store/UIAlbumStarsStoreItemsWidget.h"
#include "albums/ui/stars_store/UIAlbumStarsStorePopup.h"
#include "albums/ui/stars_store/UIBuySafeStoreItem.h"
#include "albums/ui/stickers/UIStickerCard.h"
#include "albums/ui/stickers/UIStickerCardSlot.h"
#include "albums/ui/stickers/UIStickerInfoItem.h"
#include "albums/ui/stickers/UIStickerLockedCard.h"
#include "albums/ui/stickers/UIStickerPreviewPopup.h"
#include "albums/ui/stickers/UIStickerRarityWidget.h"
#include "albums/ui/widgets/UIAlbumProgressSlider.h"
#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "albums/ui/widgets/UIAlbumRewardItem.h"
#include "albums/ui/widgets/UIAlbumRewardsWidget.h"
#include "albums/ui/widgets/UIAlbumSkinRewardItem.h"
#include "albums/ui/widgets/UINotifierWidget.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "menu/ui_kit/TooltipSystem.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/store/ISettingsStore.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::Albums::UI {

void AlbumsWidgetsInstaller::InstallBindings(platform::di::Container& container) {
    // Each binding is single, so whoever resolves one of these types shares the same object and
    // whatever state it holds.
    container.Bind<AlbumsStarsStoreRewardsManager>().AsSingle();
    container.Bind<AlbumsStarsStoreRewardsPreviewManager>().AsSingle();
    // Bound under its interfaces as well as its own type: code that asks only for the interface
    // gets the same controller as code that asks for the class.
    container.BindInterfacesAndSelfTo<StickerPackCollectController>().AsSingle();
}

// Every class is called with the same two arguments, whether it needs both or not.
// UIAlbumRewardsWidget registers through the injectors because its Construct takes services,
// whereas UIAlbumProgressSlider, UIAlbumProgressWidget and UIAlbumRewardItem use the registry
// alone and ignore the injectors.
void AlbumsWidgetsInstaller::RegisterComponents(platform::ComponentRegistry& registry,
                                                platform::di::ComponentInjectors& injectors) {
    UIAlbumParticleEffect::Register(registry, injectors);
    UIAlbumProgressSlider::Register(registry, injectors);
    UIAlbumProgressWidget::Register(registry, injectors);
    UINotifierWidget::Register(registry, injectors);
    // The two reward item types belong with UIAlbumRewardsWidget: its factories look for these
    // components on the instantiated templates and give no item when the component is absent.
    UIAlbumRewardItem::Register(registry, injectors);
    UIAlbumSkinRewardItem::Register(registry, injectors);
    UIAlbumRewardsWidget::Register(registry, injectors);
    UIStickerRarityWidget::Register(registry, injectors);
    UIStickerInfoItem::Register(registry, injectors);
    UIStickerCard::Register(registry, injectors);
    UIStickerLockedCard::Register(registry, injectors);
    UIStickerCardSlot::Register(registry, injectors);
    UIStickerPreviewPopup::Register(registry, injectors);
    UIBuySafeStoreItem::Register(registry, injectors);
    UIAlbumStarsStoreItemsWidget::Register(registry, injectors);
    UIAlbumStarsAmountCounter::Register(registry, injectors);
    UIAlbumStarsStoreDuplicateInfo::Register(registry, injectors);
    UIAlbumStarsStorePopup::Register(registry, injectors);
    UIStickerPackCollectPopup::Register(registry, injectors);
    UIOpenStickerPacksButton::Register(registry, injectors);
}

}  // namespace brevok::App::Albums::UI
