/*
 * Single entry point that makes the album screen's components known to the registry and the
 * injectors. It passes the same two objects to each component's own static Register, so names and
 * template fields stay with the component and this function holds just the list. Nothing is
 * discovered automatically: a new component of the screen has to be added here by hand.
 */
#include "albums/ui/screen/AlbumsScreenComponents.h"

#include "albums/ui/popups/UIAlbumExpirationPopup.h"
#include "albums/ui/popups/UIAlbumGeneratedPopup.h"
#include "albums/ui/popups/UIAlbumRulesPopup.h"
#include "albums/ui/screen/UIAlbumTimerWidget.h"
#include "albums/ui/screen/UIAlbumView.h"
#include "albums/ui/screen/UIAlbumsTabNotifier.h"
#include "albums/ui/screen/UIOpenStarsStoreWidget.h"
#include "albums/ui/sets/UIAlbumSetsCollectionWidget.h"
#include "albums/ui/sets/UIStickersSetCardItem.h"
#include "albums/ui/sets/UIStickersSetCollection.h"
#include "albums/ui/sets/UIStickersSetInfoItem.h"
#include "albums/ui/sets/UIStickersSetPopup.h"
#include "albums/ui/sets/UIStickersSetProgressWidget.h"
#include "albums/ui/sets/UIStickersSetRewardsPopup.h"
#include "albums/ui/sets/UIStickersSetTitleItem.h"

namespace brevok::App::Albums::UI {

void RegisterAlbumsScreenComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UIStickersSetInfoItem::Register(registry, injectors);
    UIStickersSetProgressWidget::Register(registry, injectors);
    UIStickersSetCardItem::Register(registry, injectors);
    UIStickersSetTitleItem::Register(registry, injectors);
    UIStickersSetCollection::Register(registry, injectors);
    UIStickersSetPopup::Register(registry, injectors);
    UIStickersSetRewardsPopup::Register(registry, injectors);
    UIAlbumSetsCollectionWidget::Register(registry, injectors);
    UIAlbumTimerWidget::Register(registry, injectors);
    UIOpenStarsStoreWidget::Register(registry, injectors);
    UIAlbumView::Register(registry, injectors);
    UIAlbumsTabNotifier::Register(registry, injectors);
    // These three register under their POPUP_NAME. The rules popup binds no template field, the
    // expiration popup binds "progressWidget", and the new-album popup binds "rewardsWidget" and
    // "rewardSpawnPoint".
    UIAlbumRulesPopup::Register(registry, injectors);
    UIAlbumExpirationPopup::Register(registry, injectors);
    UIAlbumGeneratedPopup::Register(registry, injectors);
}

}  // namespace brevok::App::Albums::UI
