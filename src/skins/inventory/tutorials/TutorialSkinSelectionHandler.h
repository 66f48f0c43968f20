// Ends a "skin_select" step (letter case ignored) when a skin becomes current: an empty parameter
// fits any skin, else the skin's id must be the parameter, letter case ignored. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::SkinSystem {
class Skin;
class SkinSystem;
}  // namespace Quenby::SkinSystem
namespace Dravik::Tutorials {
class TutorialStepSystem;
}

namespace brevok::App::Tutorials {

class TutorialSkinSelectionHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct TriggerKeys {
        static constexpr std::string_view SKIN_SELECT = "skin_select";
    };

    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinSystem&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialSkinSelectionHandler(Quenby::SkinSystem::SkinSystem& skins, Dravik::Tutorials::TutorialStepSystem& steps)
        : _skinSystem(skins), _tutorialStepSystem(steps) {}
    TutorialSkinSelectionHandler(const TutorialSkinSelectionHandler&) = delete;
    TutorialSkinSelectionHandler& operator=(const TutorialSkinSelectionHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnSkinSelected(const Quenby::SkinSystem::Skin& skin);

    Quenby::SkinSystem::SkinSystem& _skinSystem;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
