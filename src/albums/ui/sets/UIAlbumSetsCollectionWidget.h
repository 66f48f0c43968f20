// The album screen's set cards, one per set of the album in album order, made from a card template
// under the content grid each time the screen shows. A card's tap raises Clicked; the pack opening
// finds a set's card by id (TryGetSetCardItem) through a map, without walking the cards. Template
// fields: "contentGrid", "setCardTemplate" (template key of a UIStickersSetCardItem).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class UiSystem;
}  // namespace platform
namespace brevok::App::Albums {
class AlbumRuntimeData;
class AlbumsConfigProvider;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIStickersSetCardItem;

class UIAlbumSetsCollectionWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumsConfigProvider& albumsConfigProvider, platform::UiSystem& ui);

    // Rebuilds the cards; a set whose config is missing throws the config provider's error.
    void SetData(const AlbumRuntimeData& album);
    // Destroys the cards.
    void Clear();
    // The first card of that set id; false and null when there is none.
    [[nodiscard]] bool TryGetSetCardItem(std::string_view setId, UIStickersSetCardItem*& card) const;
    // Forwards to the set's card, when there is one.
    void OnStickerViewed(std::string_view setId, std::string_view stickerId);
    [[nodiscard]] const std::vector<UIStickersSetCardItem*>& Cards() const { return _createdSetButtons; }

    platform::Event<UIStickersSetCardItem&> Clicked;

protected:
    void OnDestroy() override { Clear(); }

private:
    platform::Ref<platform::GameObject> _contentGrid;
    std::string _setCardItemTemplate;
    AlbumsConfigProvider* _albumsConfigProvider = nullptr;
    platform::UiSystem* _ui = nullptr;
    std::vector<UIStickersSetCardItem*> _createdSetButtons;
    std::vector<platform::SubscriptionId> _clickSubscriptions;
    struct SetIdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    std::unordered_map<std::string, UIStickersSetCardItem*, SetIdHash, std::equal_to<>> _cardsBySetId;
};

}  // namespace brevok::App::Albums::UI
