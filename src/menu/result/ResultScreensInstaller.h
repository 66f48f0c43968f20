// The result screens' bindings: for the whole app the screens' registry of the battle's controllers,
// the skip currency with its intro window, the UI effects and the buttons' feedback config; for the
// campaign's mode scene its result rewards and its win and lose controllers. RegisterResultScreenComponents
// adds the screens', reward buttons', effects' and button feedback's components to the templates.
#pragma once

#include "menu/ui_kit/ButtonsFeedbackConfig.h"
#include "platform/di/Installer.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {

class ResultScreensInstaller final : public platform::di::IInstaller {
public:
    explicit ResultScreensInstaller(ButtonsFeedbackConfig feedback) : _feedback(std::move(feedback)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    ButtonsFeedbackConfig _feedback;
};

class MainSagaResultScreensInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

void RegisterResultScreenComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Menu
