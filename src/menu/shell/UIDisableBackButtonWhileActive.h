// Switches the back button off while its object is active: strongly (no press reaches anyone) when
// strongDisable is set, else through the UI library's disable level. Template field: strongDisable.
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Menu {

class BackButtonWrapper;

class UIDisableBackButtonWhileActive final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BackButtonWrapper& backButton);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    bool _strongDisable = false;
    BackButtonWrapper* _backButton = nullptr;
    bool _enabled = false;
    bool _holding = false;
};

}  // namespace brevok::Menu
