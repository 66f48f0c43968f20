// The duplicates information of the stars store: card i shows the first sticker of set i of the
// album, locked or unlocked, at full opacity; a card without a set i, or whose set has no sticker,
// is cleared and made clear. Template field: "cards" (nodes with UIStickerCard).
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform::di {
class ComponentInjectors;
}

namespace brevok::App::Albums {
class AlbumRuntimeData;
class AlbumsConfigProvider;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIStickerCard;

class UIAlbumStarsStoreDuplicateInfo final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void SetStickerCards(const AlbumRuntimeData& album, const AlbumsConfigProvider& configProvider);

    [[nodiscard]] const std::vector<platform::Ref<UIStickerCard>>& Cards() const { return _cards; }

private:
    std::vector<platform::Ref<UIStickerCard>> _cards;
};

}  // namespace brevok::App::Albums::UI
