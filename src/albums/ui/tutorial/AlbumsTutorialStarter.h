// Offers the albums' tutorial in the menu's tutorials window to a player who has an album, has never
// been shown the album rules, and whose next pack to open is the album's start pack; the base starter
// adds its own rules (enabled, no tutorial running, this one not finished). Config record: the common
// starter fields. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/BaseTutorialStarter.h"
#include "menu/tutorials/IUIMenuTutorialStarter.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums {
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsPrefsProvider;
class AlbumsStickerPackQueueStorage;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::Tutorials {

struct AlbumsTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    // The record's "is_enabled" (default true), "starter_id" and "tutorial_id"; source names it in
    // the warnings on bad or unknown keys.
    static AlbumsTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

class AlbumsTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<AlbumsTutorialStarterConfig>,
      public Dravik::Tutorials::IUIMenuTutorialStarter {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Tutorials::IUIMenuTutorialStarter>;
    using Inject =
        platform::di::Inject<const AlbumsTutorialStarterConfig&, Dravik::Tutorials::TutorialSystem&,
                             const AlbumsConfigProvider&, const AlbumsCurrentRuntimeDataController&,
                             const AlbumsStickerPackQueueStorage&, const AlbumsPrefsProvider&>;
    AlbumsTutorialStarter(const AlbumsTutorialStarterConfig& config,
                          Dravik::Tutorials::TutorialSystem& tutorialSystem,
                          const AlbumsConfigProvider& albumsConfigProvider,
                          const AlbumsCurrentRuntimeDataController& runtimeDataController,
                          const AlbumsStickerPackQueueStorage& packQueueStorage,
                          const AlbumsPrefsProvider& prefs)
        : BaseTutorialStarter(config, tutorialSystem),
          _albumsConfigProvider(albumsConfigProvider),
          _runtimeDataController(runtimeDataController),
          _packQueueStorage(packQueueStorage),
          _prefs(prefs) {}

    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }

protected:
    // False once the album rules were shown or without a current album; otherwise whether the head
    // of the pack queue is the start pack of the current album's generation row (an unknown row
    // falls back to the default one, with its warning).
    [[nodiscard]] bool ShouldStart() const override;

private:
    const AlbumsConfigProvider& _albumsConfigProvider;
    const AlbumsCurrentRuntimeDataController& _runtimeDataController;
    const AlbumsStickerPackQueueStorage& _packQueueStorage;
    const AlbumsPrefsProvider& _prefs;
};

}  // namespace brevok::App::Albums::Tutorials
