// The menu's step-end handlers (UI flow nodes, popups) and the back-button hold of every tutorial;
// each feature binds the handlers of its own triggers with its tutorial.
#pragma once

#include "menu/tutorials/TutorialsAssetInstaller.h"

namespace brevok::App::Tutorials {

class HandlersTutorialsModuleInstaller final : public Dravik::Tutorials::BaseTutorialsModuleAssetInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace brevok::App::Tutorials
