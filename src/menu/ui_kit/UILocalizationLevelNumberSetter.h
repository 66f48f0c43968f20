// Puts the campaign level number into its text's localization parameter "VALUE" and translates the
// text again, on enable and on every level change while enabled. Lives beside a Text with a term.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace brevok::UIKit {

class UILocalizationLevelNumberSetter final : public platform::Component {
public:
    static constexpr std::string_view PARAM_NAME = "VALUE";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::ILevelProvider& gameplayDataController);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void SetNumber(int level);

    Gameplays::ILevelProvider* _gameplayDataController = nullptr;
    platform::SubscriptionBag _subscriptions;
    bool _isEnabled = false;
};

}  // namespace brevok::UIKit
