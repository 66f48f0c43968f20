/*
 * Pairs a fixed row of sticker cards with the sticker sets of an album by index, filling or
 * blanking the cards in one pass.
 */
#include "albums/ui/stars_store/UIAlbumStarsStoreDuplicateInfo.h"

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/ui/stickers/UIStickerCard.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::App::Albums::UI {

void UIAlbumStarsStoreDuplicateInfo::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors&) {
    registry.Register<UIAlbumStarsStoreDuplicateInfo>("UIAlbumStarsStoreDuplicateInfo")
        .Field("cards", &UIAlbumStarsStoreDuplicateInfo::_cards);
}

void UIAlbumStarsStoreDuplicateInfo::SetStickerCards(const AlbumRuntimeData& album,
                                                     const AlbumsConfigProvider& configProvider) {
    const std::vector<StickersSetRuntimeData>& sets = album.StickersSets();
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        UIStickerCard* card = _cards[i].Get();
        // An empty slot still uses up its index, so later cards keep matching their own sets.
        if (card == nullptr) {
            continue;
        }
        // The index test guards the access to sets[i]. With four cards and three sets, card 3 is
        // blanked; with five sets, the last one is not shown.
        if (i >= sets.size() || sets[i].Stickers().empty()) {
            card->ClearData();
            // Zero opacity also hides the parts of the card that ClearData leaves filled.
            card->SetActive(false);
            continue;
        }
        const StickerRuntimeData& sticker = sets[i].Stickers().front();
        card->SetData(configProvider.GetStickerConfig(sticker.SetId, sticker.Id), sticker);
        card->SetActive(true);
    }
}

}  // namespace brevok::App::Albums::UI
