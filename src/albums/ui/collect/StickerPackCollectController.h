// Plays the collect flight of an earned sticker pack: the sound "album_new_card", the collect popup
// flying the pack's icon from where it was earned to the albums tab of the bottom bar, then the
// tab's punch. Without a bottom bar (or its albums tab) the pack flies to the screen's bottom
// centre and nothing punches. It is also the rewards' flight of earned sticker packs. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "economy/rewards/RewardSeams.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace platform {
class UiSystem;
}
namespace brevok::Menu {
class IGamePopupDiSpawnService;
}

namespace brevok::App::Albums {

class AlbumStickersPackStyleProvider;

class StickerPackCollectController final : public project::Rewards::IStickerPackCollectFx {
public:
    static constexpr std::string_view CollectSound = "album_new_card";

    using Interfaces = platform::di::Interfaces<project::Rewards::IStickerPackCollectFx>;
    using Inject = platform::di::Inject<brevok::Menu::IGamePopupDiSpawnService&,
                                        AlbumStickersPackStyleProvider&, platform::UiSystem&>;
    StickerPackCollectController(brevok::Menu::IGamePopupDiSpawnService& popups,
                                 AlbumStickersPackStyleProvider& styles, platform::UiSystem& ui)
        : _popups(popups), _styles(styles), _ui(ui) {}
    StickerPackCollectController(const StickerPackCollectController&) = delete;
    StickerPackCollectController& operator=(const StickerPackCollectController&) = delete;

    // Ends after the flight and the tab's punch; at once (logged) when the popup cannot be made.
    platform::Task<void> ShowAsync(std::string packId, int amount, glm::vec2 spawnWorldPosition);
    // The rewards' flight of an earned pack: ShowAsync, not awaited.
    void PlayCollect(std::string_view packId, int amount, glm::vec2 from) override;

private:
    brevok::Menu::IGamePopupDiSpawnService& _popups;
    AlbumStickersPackStyleProvider& _styles;
    platform::UiSystem& _ui;
};

}  // namespace brevok::App::Albums
