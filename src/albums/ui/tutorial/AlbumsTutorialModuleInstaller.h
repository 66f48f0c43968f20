// The albums' tutorial as a module of the menu's tutorial library: its starter config, the starter
// (one of the menu's tutorial starters) and the "albums.open_stickers_pack" step handler, both single
// instances created eagerly. Needs from the container: the tutorial library (TutorialSystem,
// TutorialStepSystem), the albums' model and the pack queue with its provider.
#pragma once

#include "albums/ui/tutorial/AlbumsTutorialStarter.h"
#include "menu/tutorials/TutorialsAssetInstaller.h"

namespace brevok::App::Albums::Tutorials {

class AlbumsTutorialModuleInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    explicit AlbumsTutorialModuleInstaller(AlbumsTutorialStarterConfig starterConfig)
        : _starterConfig(std::move(starterConfig)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    AlbumsTutorialStarterConfig _starterConfig;
};

}  // namespace brevok::App::Albums::Tutorials
