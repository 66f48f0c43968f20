// Binds the "Canvases" page, made at start (it registers itself only when the panel exists).
#pragma once

#include "platform/di/Installer.h"

namespace app {

class UICanvasesVisibleDevToolInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace app
