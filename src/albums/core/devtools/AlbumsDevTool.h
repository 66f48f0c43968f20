// The developer panel's "Albums" page ("EVENTS" tab): the album, its sets, the pack queue and the
// stars, and buttons that open the head pack (then the completion checks), move the album's clock to
// its end and run the window turn. Made only with the panel. Main thread.
#pragma once

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace brevok::App::Albums::DevTools {

class AlbumsDevActions;

class AlbumsDevTool final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "EVENTS";
    static constexpr const char* Title = "Albums";

    using Inject = platform::di::Inject<platform::DevToolController*, AlbumsDevActions&>;
    AlbumsDevTool(platform::DevToolController* controller, AlbumsDevActions& actions)
        : BaseDevToolHandler(controller, Tab, Title, true, false), _actions(actions) {}

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    AlbumsDevActions& _actions;
};

}  // namespace brevok::App::Albums::DevTools
