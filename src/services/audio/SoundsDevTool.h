// The developer panel's "Sounds" page ("APP" tab): plays any sound group of the sound manager and
// starts or stops each playlist controller, with the count of playing voices and the song of each
// controller. Bound as a page; made only with the panel. Main thread only.
#pragma once

#include "platform/audio/SoundManager.h"
#include "platform/devpanel/BaseDevToolHandler.h"

namespace Dravik::Audio {

class SoundsDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "APP";
    static constexpr const char* Title = "Sounds";

    using Inject = platform::di::Inject<platform::DevToolController*, platform::SoundManager&>;
    SoundsDevTool(platform::DevToolController* controller, platform::SoundManager& soundManager);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    void DrawPlaylist(platform::IDevToolGui& gui, platform::PlaylistController& playlist);

    platform::SoundManager& _soundManager;
    int _selectedGroup = 0;
};

}  // namespace Dravik::Audio
