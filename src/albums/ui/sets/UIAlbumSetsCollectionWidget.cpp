/*
 * Builds one card per set of an album from a template and keeps three containers in step: the
 * cards, their click subscriptions at the same indexes, and a map from set id to card. SetData
 * begins with Clear, so a rebuild never mixes old cards with new ones. Taps on the cards leave
 * through the widget's own Clicked, while viewed stickers go the other way, through the map to one
 * card. Construct must run before SetData, which otherwise creates nothing.
 */
#include "albums/ui/sets/UIAlbumSetsCollectionWidget.h"

#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/ui/sets/UIStickersSetCardItem.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"

namespace brevok::App::Albums::UI {

void UIAlbumSetsCollectionWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumSetsCollectionWidget>(registry, "UIAlbumSetsCollectionWidget")
        .Field("contentGrid", &UIAlbumSetsCollectionWidget::_contentGrid)
        .Field("setCardTemplate", &UIAlbumSetsCollectionWidget::_setCardItemTemplate);
}

void UIAlbumSetsCollectionWidget::Construct(AlbumsConfigProvider& albumsConfigProvider, platform::UiSystem& ui) {
    _albumsConfigProvider = &albumsConfigProvider;
    _ui = &ui;
}

void UIAlbumSetsCollectionWidget::SetData(const AlbumRuntimeData& album) {
    Clear();
    platform::GameObject* grid = _contentGrid.Get();
    if (grid == nullptr) {
        grid = &GetGameObject();
    }
    // Clear has already run here, so a call before Construct leaves the widget empty instead of
    // showing the previous album.
    if (_albumsConfigProvider == nullptr || _ui == nullptr) {
        return;
    }
    for (const StickersSetRuntimeData& set : album.StickersSets()) {
        // Looked up before the card is instantiated: when a missing config throws, no unfinished
        // object is left under the grid. Cards of earlier sets stay.
        const StickersSetConfig& config = _albumsConfigProvider->GetStickersSetConfig(set.SetId);
        platform::GameObject* object = _ui->Instantiate(_setCardItemTemplate, *grid, nullptr);
        UIStickersSetCardItem* card = object != nullptr ? object->GetComponent<UIStickersSetCardItem>() : nullptr;
        if (card == nullptr) {
            platform::Log::Error("UIAlbumSetsCollectionWidget", "SetData",
                                 "'" + _setCardItemTemplate + "' made no set card");
            if (object != nullptr) {
                platform::Destroy(*object);
            }
            return;
        }
        _clickSubscriptions.push_back(
            card->Clicked.Subscribe([this](UIStickersSetCardItem& clicked) { Clicked.Invoke(clicked); }));
        // A plain instantiation: the card only needs the UI's tweens, handed over here. Each card is
        // named after its set, so a script can find it.
        object->SetName("set_" + set.SetId);
        card->Construct(*_ui);
        card->SetData(config, set);
        _createdSetButtons.push_back(card);
        // emplace keeps the first entry, so with a repeated set id both cards are in the list but
        // lookups by id reach only the first.
        _cardsBySetId.emplace(config.Id(), card);
    }
}

void UIAlbumSetsCollectionWidget::Clear() {
    for (std::size_t i = 0; i < _createdSetButtons.size(); ++i) {
        UIStickersSetCardItem* card = _createdSetButtons[i];
        // Index i pairs each card with its own subscription, and the card must still exist to
        // unsubscribe, so the destruction comes second.
        card->Clicked.Unsubscribe(_clickSubscriptions[i]);
        platform::Destroy(card->GetGameObject());
    }
    _createdSetButtons.clear();
    _clickSubscriptions.clear();
    _cardsBySetId.clear();
}

bool UIAlbumSetsCollectionWidget::TryGetSetCardItem(std::string_view setId, UIStickersSetCardItem*& card) const {
    const auto found = _cardsBySetId.find(setId);
    card = found != _cardsBySetId.end() ? found->second : nullptr;
    return card != nullptr;
}

void UIAlbumSetsCollectionWidget::OnStickerViewed(std::string_view setId, std::string_view stickerId) {
    UIStickersSetCardItem* card = nullptr;
    if (TryGetSetCardItem(setId, card)) {
        card->OnStickerViewed(stickerId);
    }
}

}  // namespace brevok::App::Albums::UI
