// The developer panel's "Languages" page ("APP" tab, behind its visual toggle, hidden at first): a
// grid of every language in two columns with the current one selected; choosing another switches
// to it and stores it. Made only with the panel.
#pragma once

#include <string>
#include <vector>

#include "platform/devpanel/BaseDevToolHandler.h"
#include "platform/di/Inject.h"

namespace Dravik::Localization {

class LocalizationController;

class LocalizationDevToolHandler final : public platform::BaseDevToolHandler {
public:
    static constexpr const char* Tab = "APP";
    static constexpr const char* Title = "Languages";

    using Inject = platform::di::Inject<platform::DevToolController*, LocalizationController&>;
    LocalizationDevToolHandler(platform::DevToolController* controller, LocalizationController& localization);

protected:
    void DrawGUI(platform::IDevToolGui& gui) override;

private:
    LocalizationController& _localization;
    std::vector<std::string> _languages;
    std::string _current;
};

}  // namespace Dravik::Localization
